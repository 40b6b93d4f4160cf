<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioFile</name>
    <message>
        <source>The file &quot;%1&quot; cannot be played. %2</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it is larger than %2.</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden: Sie ist größer als %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it holds no sound.</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden: Sie enthält keinen Ton.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: its sample rate, channels or length are beyond what the program plays (%2).</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden: Ihre Abtastrate, Kanäle oder Länge gehen über das hinaus, was das Programm abspielt (%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it is damaged (%2).</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden: Sie ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it is not an audio file in a format the program reads (WAV, FLAC, Ogg Vorbis, Opus or MP3).</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden: Sie ist keine Audiodatei in einem Format, das das Programm liest (WAV, FLAC, Ogg Vorbis, Opus oder MP3).</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Copy colour</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Copy palette</source>
        <translation>Palette kopieren</translation>
    </message>
    <message>
        <source>Paste palette</source>
        <translation>Palette einfügen</translation>
    </message>
    <message>
        <source>Choose colour...</source>
        <translation>Farbe wählen …</translation>
    </message>
    <message>
        <source>Find gradients</source>
        <translation>Verläufe finden</translation>
    </message>
    <message>
        <source>Find gradients after Open</source>
        <translation>Verläufe nach dem Öffnen finden</translation>
    </message>
    <message>
        <source>Even gradients in perceived colour</source>
        <translation>Gleichmäßige Verläufe in wahrgenommener Farbe</translation>
    </message>
    <message>
        <source>Fills the derived slots in even steps of perceived colour rather than in even steps of the file&apos;s bytes.</source>
        <translation>Füllt die abgeleiteten Felder in gleichmäßigen Schritten der wahrgenommenen Farbe statt in gleichmäßigen Schritten der Bytes der Datei.</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Starting palettes...</source>
        <translation>Startpaletten …</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Writes the palette for another program: a GIMP palette, CSS custom properties, a list of hex colours or a strip of swatches as a PNG image.</source>
        <translation>Schreibt die Palette für ein anderes Programm: als GIMP-Palette, als CSS-Variablen, als Liste von Hex-Farben oder als Streifen von Farbfeldern in einem PNG-Bild.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Every colour vision</source>
        <translation>&amp;Jedes Farbsehen</translation>
    </message>
    <message>
        <source>Suggest colours that stand out for</source>
        <translation>Farben vorschlagen, die sich abheben für</translation>
    </message>
    <message>
        <source>The colour visions, besides normal vision, that a suggested colour must stand out from the background for, and that mark a slot as hard to see.</source>
        <translation>Die Arten des Farbsehens neben dem normalen, für die sich eine vorgeschlagene Farbe vom Hintergrund abheben muss und nach denen ein Feld als schwer erkennbar gilt.</translation>
    </message>
    <message>
        <source>Loads a palette from another program: %1.</source>
        <translation>Lädt eine Palette aus einem anderen Programm: %1.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error ended the command.</source>
        <translation>Ein unerwarteter Fehler hat den Befehl abgebrochen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open the palette file &quot;%1&quot;.
%2</source>
        <translation>Die Palettendatei „%1“ kann nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file but a FIFO.</source>
        <translation>Es ist keine normale Datei, sondern ein FIFO.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device.</source>
        <translation>Es ist keine normale Datei, sondern ein Gerät.</translation>
    </message>
    <message>
        <source>It is not a regular file but a socket.</source>
        <translation>Es ist keine normale Datei, sondern ein Socket.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
</context>
<context>
    <name>FormatList</name>
    <message>
        <source>a GIMP palette</source>
        <translation>eine GIMP-Palette</translation>
    </message>
    <message>
        <source>a JASC palette</source>
        <translation>eine JASC-Palette</translation>
    </message>
    <message>
        <source>a RIFF palette</source>
        <translation>eine RIFF-Palette</translation>
    </message>
    <message>
        <source>an Adobe colour table</source>
        <translation>eine Adobe-Farbtabelle</translation>
    </message>
    <message>
        <source>Adobe colour swatches</source>
        <translation>Adobe-Farbfelder</translation>
    </message>
    <message>
        <source>an Adobe swatch exchange file</source>
        <translation>eine Adobe-Swatch-Exchange-Datei</translation>
    </message>
    <message>
        <source>a list of colours</source>
        <translation>eine Liste von Farben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a format to those before it in a list that goes on.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last format to those before it.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>ImportMappingDialog</name>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Hintergründe</translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds a %1 of %Ln colours.</source>
        <translation>
            <numerusform>Die Zwischenablage enthält %Ln Farbe (%1).</numerusform>
            <numerusform>Die Zwischenablage enthält %Ln Farben (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds a %1 of %Ln colours, named &quot;%2&quot;.</source>
        <translation>
            <numerusform>Die Zwischenablage enthält %Ln Farbe (%1) mit dem Namen „%2“.</numerusform>
            <numerusform>Die Zwischenablage enthält %Ln Farben (%1) mit dem Namen „%2“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 &quot;%2&quot; holds %Ln colours.</source>
        <translation>
            <numerusform>Die Datei „%2“ (%1) enthält %Ln Farbe.</numerusform>
            <numerusform>Die Datei „%2“ (%1) enthält %Ln Farben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 &quot;%2&quot;, named &quot;%3&quot;, holds %Ln colours.</source>
        <translation>
            <numerusform>Die Datei „%2“ (%1) mit dem Namen „%3“ enthält %Ln Farbe.</numerusform>
            <numerusform>Die Datei „%2“ (%1) mit dem Namen „%3“ enthält %Ln Farben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16 of the %Ln colours, chosen evenly from the first to the last, become slots 3 to 18; the backgrounds and the traces stay.</source>
        <translation>
            <numerusform>16 der %Ln Farbe, gleichmäßig von der ersten bis zur letzten gewählt, werden zu den Feldern 3 bis 18; die Hintergründe und die Kurven bleiben.</numerusform>
            <numerusform>16 der %Ln Farben, gleichmäßig von der ersten bis zur letzten gewählt, werden zu den Feldern 3 bis 18; die Hintergründe und die Kurven bleiben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Key colours spread evenly over slots 3 to 18, with gradients between them; the backgrounds and the traces stay.</source>
        <translation>Schlüsselfarben, gleichmäßig auf die Felder 3 bis 18 verteilt, mit Verläufen dazwischen; die Hintergründe und die Kurven bleiben.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; colours %1 to %2 are left out.</source>
        <translation>Farbe 1 in Feld 1, Farbe 2 in Feld 2 und so weiter, als Schlüsselfelder; die Farben %1 bis %2 werden weggelassen.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; colour %1 is left out.</source>
        <translation>Farbe 1 in Feld 1, Farbe 2 in Feld 2 und so weiter, als Schlüsselfelder; Farbe %1 wird weggelassen.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; slots %1 to %2 stay as they are.</source>
        <translation>Farbe 1 in Feld 1, Farbe 2 in Feld 2 und so weiter, als Schlüsselfelder; die Felder %1 bis %2 bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; slot %1 stays as it is.</source>
        <translation>Farbe 1 in Feld 1, Farbe 2 in Feld 2 und so weiter, als Schlüsselfelder; Feld %1 bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots.</source>
        <translation>Farbe 1 in Feld 1, Farbe 2 in Feld 2 und so weiter, als Schlüsselfelder.</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>Choose how the imported colours become the 23 slots. Nothing changes until you import; Undo brings the palette back.</source>
        <translation>Wählen Sie, wie die importierten Farben zu den 23 Feldern werden. Bis zum Importieren ändert sich nichts; Rückgängig holt die Palette zurück.</translation>
    </message>
    <message>
        <source>Imported colours:</source>
        <translation>Importierte Farben:</translation>
    </message>
    <message>
        <source>Imported colours</source>
        <translation>Importierte Farben</translation>
    </message>
    <message numerus="yes">
        <source>The %Ln imported colours in the order they came.</source>
        <translation>
            <numerusform>Die %Ln importierte Farbe in der Reihenfolge, in der sie kam.</numerusform>
            <numerusform>Die %Ln importierten Farben in der Reihenfolge, in der sie kamen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Place the colours</source>
        <translation>Farben platzieren</translation>
    </message>
    <message>
        <source>&amp;Spread along the spectrum</source>
        <translation>Über das &amp;Spektrum verteilen</translation>
    </message>
    <message>
        <source>First colour as &amp;background, the rest along the spectrum</source>
        <translation>Erste Farbe als &amp;Hintergrund, die übrigen über das Spektrum</translation>
    </message>
    <message>
        <source>Colour 1 becomes background 1 (slot 1), the others are spread over slots 3 to 18; background 2 and the traces stay.</source>
        <translation>Farbe 1 wird Hintergrund 1 (Feld 1), die übrigen werden auf die Felder 3 bis 18 verteilt; Hintergrund 2 und die Kurven bleiben.</translation>
    </message>
    <message>
        <source>In &amp;order from slot 1</source>
        <translation>Der &amp;Reihe nach ab Feld 1</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>Reihenfolge &amp;umkehren</translation>
    </message>
    <message>
        <source>Takes the colours from the last to the first.</source>
        <translation>Nimmt die Farben von der letzten bis zur ersten.</translation>
    </message>
    <message>
        <source>The slots after the import:</source>
        <translation>Die Felder nach dem Import:</translation>
    </message>
    <message>
        <source>The slots after the import</source>
        <translation>Die Felder nach dem Import</translation>
    </message>
    <message>
        <source>A dot is a key slot, a square a slot filled by the gradients.</source>
        <translation>Ein Punkt ist ein Schlüsselfeld, ein Quadrat ein Feld, das die Verläufe füllen.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
</context>
<context>
    <name>LargeReadProgress</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reading %1 (%2)…</source>
        <translation>%1 wird gelesen (%2) …</translation>
    </message>
    <message>
        <source>Reading a palette file</source>
        <translation>Eine Palettendatei wird gelesen</translation>
    </message>
</context>
<context>
    <name>LegibilityText</name>
    <message>
        <source>It needs %1:1, which no colour reaches on this background with normal vision and with %2.</source>
        <translation>Nötig sind %1:1, was keine Farbe auf diesem Hintergrund bei normalem Sehen und bei %2 erreicht.</translation>
    </message>
    <message>
        <source>It needs %1:1; the nearest colour that reaches it is %2.</source>
        <translation>Nötig sind %1:1; die nächste Farbe, die das erreicht, ist %2.</translation>
    </message>
    <message>
        <source>It needs %1:1; the nearest colour that reaches it with normal vision and with %2 is %3.</source>
        <translation>Nötig sind %1:1; die nächste Farbe, die das bei normalem Sehen und bei %2 erreicht, ist %3.</translation>
    </message>
    <message>
        <source>%1 at %2:1</source>
        <translation>%1 mit %2:1</translation>
    </message>
    <message>
        <source>Every spectrum and trace colour stands out from the background.</source>
        <translation>Jede Farbe des Spektrums und der Kurven hebt sich vom Hintergrund ab.</translation>
    </message>
    <message>
        <source>Hard to see against the background: %1.</source>
        <translation>Vor dem Hintergrund schwer erkennbar: %1.</translation>
    </message>
    <message>
        <source>Colours hard to see: %1; accepted as they are: %2.</source>
        <translation>Schwer erkennbare Farben: %1; so belassen: %2.</translation>
    </message>
    <message>
        <source>%1 Not accepted and hard to see against the background: %2.</source>
        <translation>%1 Nicht belassen und vor dem Hintergrund schwer erkennbar: %2.</translation>
    </message>
    <message>
        <source>%1: %2:1 against the background, %3:1 against the grid</source>
        <translation>%1: %2:1 zum Hintergrund, %3:1 zum Raster</translation>
    </message>
    <message>
        <source>%1: %2:1 against the background, %3:1 against the grid - hard to see. %4</source>
        <translation>%1: %2:1 zum Hintergrund, %3:1 zum Raster – schwer erkennbar. %4</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1; the traces are not marked.</source>
        <translation>⚠ markiert eine Farbe unter %1:1; die Kurven werden nicht markiert.</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1 with %2; the traces are not marked.</source>
        <translation>⚠ markiert eine Farbe unter %1:1 bei %2; die Kurven werden nicht markiert.</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1.</source>
        <translation>⚠ markiert eine Farbe unter %1:1.</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1 with %2.</source>
        <translation>⚠ markiert eine Farbe unter %1:1 bei %2.</translation>
    </message>
    <message>
        <source>The oscilloscope traces are not marked; Mark the oscilloscope traces in the Marks menu marks them again.</source>
        <translation>Die Kurven des Oszilloskops werden nicht markiert; „Oszilloskopkurven markieren“ im Menü „Markierungen“ markiert sie wieder.</translation>
    </message>
    <message>
        <source>Colours hard to see accepted as they are and not marked: %1; the Marks menu lists them.</source>
        <translation>Schwer erkennbare Farben, so belassen und nicht markiert: %1; das Menü „Markierungen“ führt sie auf.</translation>
    </message>
    <message>
        <source>A triangle beside a band or a trace marks a colour below %1:1 against the background with normal vision. Click it, or choose it from the Marks menu, to make its slot current in the main window.</source>
        <translation>Ein Dreieck neben einem Band oder einer Kurve markiert eine Farbe unter %1:1 zum Hintergrund bei normalem Sehen. Klicken Sie darauf oder wählen Sie es im Menü „Markierungen“, um sein Feld im Hauptfenster zum aktuellen zu machen.</translation>
    </message>
    <message>
        <source>A triangle beside a band or a trace marks a colour below %1:1 against the background as seen with %2. Click it, or choose it from the Marks menu, to make its slot current in the main window.</source>
        <translation>Ein Dreieck neben einem Band oder einer Kurve markiert eine Farbe unter %1:1 zum Hintergrund, wie sie bei %2 erscheint. Klicken Sie darauf oder wählen Sie es im Menü „Markierungen“, um sein Feld im Hauptfenster zum aktuellen zu machen.</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>With %1 these bands look alike although they differ with normal vision: %2.</source>
        <translation>Bei %1 sehen diese Bänder gleich aus, obwohl sie sich bei normalem Sehen unterscheiden: %2.</translation>
    </message>
    <message>
        <source>With %1 these bands look alike although they differ with normal vision: %2, and others, %3 pairs in all.</source>
        <translation>Bei %1 sehen diese Bänder gleich aus, obwohl sie sich bei normalem Sehen unterscheiden: %2 und weitere, insgesamt %3 Paare.</translation>
    </message>
</context>
<context>
    <name>PaletteClipboard</name>
    <message>
        <source>The clipboard holds no text. Paste colour takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() or rgba() as in CSS, a CSS colour name such as orange, or r g b or r,g,b with each value from 0 to 255.</source>
        <translation>Die Zwischenablage enthält keinen Text. „Farbe einfügen“ nimmt #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() oder rgba() wie in CSS, einen CSS-Farbnamen wie orange oder r g b bzw. r,g,b mit jedem Wert von 0 bis 255.</translation>
    </message>
    <message>
        <source>The clipboard holds “%1”, which is not a colour. Paste colour takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() or rgba() as in CSS, a CSS colour name such as orange, or r g b or r,g,b with each value from 0 to 255.</source>
        <translation>Die Zwischenablage enthält „%1“, und das ist keine Farbe. „Farbe einfügen“ nimmt #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() oder rgba() wie in CSS, einen CSS-Farbnamen wie orange oder r g b bzw. r,g,b mit jedem Wert von 0 bis 255.</translation>
    </message>
    <message>
        <source>The clipboard holds colour data that is no valid colour.</source>
        <translation>Die Zwischenablage enthält Farbdaten, die keine gültige Farbe sind.</translation>
    </message>
    <message>
        <source>The clipboard holds one colour, “%1”, not a palette. Paste colour takes it into the mixer; Paste palette takes the text of a palette file, as Copy palette and Save write it.</source>
        <translation>Die Zwischenablage enthält eine Farbe, „%1“, keine Palette. „Farbe einfügen“ übernimmt sie in den Mischer; „Palette einfügen“ nimmt den Text einer Palettendatei, wie „Palette kopieren“ und „Speichern“ ihn schreiben.</translation>
    </message>
    <message>
        <source>The clipboard holds no palette: its text has no digits.</source>
        <translation>Die Zwischenablage enthält keine Palette: Ihr Text hat keine Ziffern.</translation>
    </message>
    <message>
        <source>The clipboard holds %1 colours, not a palette. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation>Die Zwischenablage enthält %1 Farben, keine Palette. „Palette einfügen“ nimmt den Text einer Palettendatei, wie „Palette kopieren“ und „Speichern“ ihn schreiben: eine Zeile je Feld, etwa „255,136,0“, gefolgt von einem Tabulator und einem Kommentar.</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard text, “%2”, is not a line of a palette file. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation>Zeile %1 des Texts in der Zwischenablage, „%2“, ist keine Zeile einer Palettendatei. „Palette einfügen“ nimmt den Text einer Palettendatei, wie „Palette kopieren“ und „Speichern“ ihn schreiben: eine Zeile je Feld, etwa „255,136,0“, gefolgt von einem Tabulator und einem Kommentar.</translation>
    </message>
    <message>
        <source>The first %1 lines of the clipboard text hold no line of a palette file. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation>Die ersten %1 Zeilen des Texts in der Zwischenablage enthalten keine Zeile einer Palettendatei. „Palette einfügen“ nimmt den Text einer Palettendatei, wie „Palette kopieren“ und „Speichern“ ihn schreiben: eine Zeile je Feld, etwa „255,136,0“, gefolgt von einem Tabulator und einem Kommentar.</translation>
    </message>
</context>
<context>
    <name>PaletteFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Prismoda files (prismoda.txt)</source>
        <translation>Prismoda-Dateien (prismoda.txt)</translation>
    </message>
</context>
<context>
    <name>PaletteTransfer</name>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, is not the header the format begins with.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3, „%4“, ist nicht der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 is not the header the format begins with.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3 ist nicht der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, is not the header the format begins with.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2, „%3“, ist nicht der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 is not the header the format begins with.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2 ist nicht der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: at byte %3, &quot;%4&quot; is not the header the format begins with.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Bei Byte %3 ist „%4“ nicht der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: at byte %3 it lacks the header the format begins with.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Bei Byte %3 fehlt der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: at byte %2, &quot;%3&quot; is not the header the format begins with.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Bei Byte %2 ist „%3“ nicht der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: at byte %2 it lacks the header the format begins with.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Bei Byte %2 fehlt der Kopf, mit dem das Format beginnt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it ends at line %3, before all that its header announces.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Sie endet in Zeile %3, bevor alles kommt, was ihr Kopf ankündigt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it ends at line %2, before all that its header announces.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Sie endet in Zeile %2, bevor alles kommt, was ihr Kopf ankündigt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it ends at byte %3, before all that its header announces.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Sie endet bei Byte %3, bevor alles kommt, was ihr Kopf ankündigt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it ends at byte %2, before all that its header announces.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Sie endet bei Byte %2, bevor alles kommt, was ihr Kopf ankündigt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, holds a value outside what the format allows.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3, „%4“, enthält einen Wert außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a value outside what the format allows.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3 enthält einen Wert außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, holds a value outside what the format allows.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2, „%3“, enthält einen Wert außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a value outside what the format allows.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2 enthält einen Wert außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the value at byte %3, &quot;%4&quot;, is outside what the format allows.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Der Wert bei Byte %3, „%4“, liegt außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the value at byte %3 is outside what the format allows.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Der Wert bei Byte %3 liegt außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the value at byte %2, &quot;%3&quot;, is outside what the format allows.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Der Wert bei Byte %2, „%3“, liegt außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the value at byte %2 is outside what the format allows.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Der Wert bei Byte %2 liegt außerhalb dessen, was das Format erlaubt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a colour in the colour model &quot;%4&quot;, which Import does not read.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3 enthält eine Farbe im Farbmodell „%4“, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a colour in a colour model that Import does not read.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3 enthält eine Farbe in einem Farbmodell, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a colour in the colour model &quot;%3&quot;, which Import does not read.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2 enthält eine Farbe im Farbmodell „%3“, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a colour in a colour model that Import does not read.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2 enthält eine Farbe in einem Farbmodell, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the colour at byte %3 is in the colour model &quot;%4&quot;, which Import does not read.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Die Farbe bei Byte %3 ist im Farbmodell „%4“, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the colour at byte %3 is in a colour model that Import does not read.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Die Farbe bei Byte %3 ist in einem Farbmodell, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the colour at byte %2 is in the colour model &quot;%3&quot;, which Import does not read.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Die Farbe bei Byte %2 ist im Farbmodell „%3“, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the colour at byte %2 is in a colour model that Import does not read.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Die Farbe bei Byte %2 ist in einem Farbmodell, das „Importieren“ nicht liest.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, is not a colour.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3, „%4“, ist keine Farbe.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 is not a colour.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Zeile %3 ist keine Farbe.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, is not a colour.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2, „%3“, ist keine Farbe.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 is not a colour.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Zeile %2 ist keine Farbe.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the entry at byte %3, &quot;%4&quot;, cannot be read.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Der Eintrag bei Byte %3, „%4“, kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the entry at byte %3 cannot be read.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Der Eintrag bei Byte %3 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the entry at byte %2, &quot;%3&quot;, cannot be read.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Der Eintrag bei Byte %2, „%3“, kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the entry at byte %2 cannot be read.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Der Eintrag bei Byte %2 kann nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>The palette holds %Ln colours; at most %1 can be placed on the slots.</source>
        <translation>
            <numerusform>Die Palette enthält %Ln Farbe; höchstens %1 können auf die Felder verteilt werden.</numerusform>
            <numerusform>Die Palette enthält %Ln Farben; höchstens %1 können auf die Felder verteilt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The palette cannot be imported: it is larger than %1.</source>
        <translation>Die Palette kann nicht importiert werden: Sie ist größer als %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: it is larger than %2.</source>
        <translation>Die Datei „%1“ kann nicht importiert werden: Sie ist größer als %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported. %2</source>
        <translation>Die Datei „%1“ kann nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: %2.</source>
        <translation>Die Datei „%1“ kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>The swatch strip cannot be made: %1.</source>
        <translation>Der Streifen mit Farbfeldern kann nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>Prismoda palette file</source>
        <translation>Prismoda-Palettendatei</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>JASC-Palette</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>RIFF-Palette</translation>
    </message>
    <message>
        <source>Adobe colour table</source>
        <translation>Adobe-Farbtabelle</translation>
    </message>
    <message>
        <source>Adobe colour swatches</source>
        <translation>Adobe-Farbfelder</translation>
    </message>
    <message>
        <source>Adobe swatch exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>colour list</source>
        <translation>Farbliste</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: it is in none of the formats Import reads.</source>
        <translation>Die Datei „%1“ kann nicht importiert werden: Sie ist in keinem der Formate, die „Importieren“ liest.</translation>
    </message>
    <message>
        <source>The palette cannot be imported: it is in none of the formats Import reads.</source>
        <translation>Die Palette kann nicht importiert werden: Sie ist in keinem der Formate, die „Importieren“ liest.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it holds no colour.</source>
        <translation>Die Datei „%2“ (%1) kann nicht importiert werden: Sie enthält keine Farbe.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it holds no colour.</source>
        <translation>Die Palette (%1) kann nicht importiert werden: Sie enthält keine Farbe.</translation>
    </message>
    <message>
        <source>The palette cannot be read: %1.</source>
        <translation>Die Palette kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The palette holds no colour; at least %1 are needed to fill the slots.</source>
        <translation>Die Palette enthält keine Farbe; mindestens %1 sind nötig, um die Felder zu füllen.</translation>
    </message>
    <message>
        <source>The palette holds only one colour; at least %1 are needed to fill the slots.</source>
        <translation>Die Palette enthält nur eine Farbe; mindestens %1 sind nötig, um die Felder zu füllen.</translation>
    </message>
</context>
<context>
    <name>PreviewSound</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Play audio &amp;file…</source>
        <translation>Audiodatei a&amp;bspielen…</translation>
    </message>
    <message>
        <source>S&amp;ystem sound</source>
        <translation>S&amp;ystemklang</translation>
    </message>
    <message>
        <source>Plays an audio file and shows it in the preview.</source>
        <translation>Spielt eine Audiodatei ab und zeigt sie in der Vorschau.</translation>
    </message>
    <message>
        <source>Shows what the desktop plays.</source>
        <translation>Zeigt, was der Desktop abspielt.</translation>
    </message>
    <message>
        <source>Play audio file</source>
        <translation>Audiodatei abspielen</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>System sound</source>
        <translation>Systemklang</translation>
    </message>
    <message>
        <source>%1 The preview shows the test signal instead.</source>
        <translation>%1 Die Vorschau zeigt stattdessen das Testsignal.</translation>
    </message>
    <message>
        <source>Test &amp;signal</source>
        <translation>Test&amp;signal</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Mark the oscilloscope &amp;traces</source>
        <translation>Oszilloskop&amp;kurven markieren</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>&amp;Markierungen</translation>
    </message>
    <message>
        <source>The traces fade out on purpose: without a check their dim colours get no mark.</source>
        <translation>Die Kurven verblassen absichtlich: Ohne Häkchen bekommen ihre matten Farben keine Markierung.</translation>
    </message>
    <message>
        <source>What the marks mean</source>
        <translation>Was die Markierungen bedeuten</translation>
    </message>
    <message>
        <source>Bands that look alike</source>
        <translation>Bänder, die gleich aussehen</translation>
    </message>
    <message>
        <source>No colour is marked</source>
        <translation>Keine Farbe ist markiert</translation>
    </message>
    <message>
        <source>Every colour hard to see is accepted</source>
        <translation>Jede schwer erkennbare Farbe ist so belassen</translation>
    </message>
    <message>
        <source>Accept %1 as it is</source>
        <translation>%1 so belassen</translation>
    </message>
    <message>
        <source>Commands for the mark of %1</source>
        <translation>Befehle für die Markierung von %1</translation>
    </message>
    <message>
        <source>Make %1 current</source>
        <translation>%1 zum aktuellen Feld machen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Palette preview</source>
        <translation>Palettenvorschau</translation>
    </message>
    <message>
        <source>&amp;Close preview</source>
        <translation>Vorschau &amp;schließen</translation>
    </message>
    <message>
        <source>Sound notice</source>
        <translation>Hinweis zum Ton</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: its folder cannot be created.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Ihr Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: access denied.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: access denied.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is locked (%2).</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: Sie ist gesperrt (%2).</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is locked (%2).</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Sie ist gesperrt (%2).</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is a folder, not a file.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: Sie ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is a folder, not a file.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Sie ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a FIFO.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: Sie ist keine normale Datei, sondern ein FIFO.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a FIFO.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Sie ist keine normale Datei, sondern ein FIFO.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a device.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: Sie ist keine normale Datei, sondern ein Gerät.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a device.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Sie ist keine normale Datei, sondern ein Gerät.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a socket.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: Sie ist keine normale Datei, sondern ein Socket.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a socket.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Sie ist keine normale Datei, sondern ein Socket.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: Sie ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: Sie ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged; it was left unchanged.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt; sie wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The file was changed while it was being saved. Try again.</source>
        <translation>Die Datei wurde während des Speicherns geändert. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Only a regular file can be replaced by a palette.</source>
        <translation>Nur eine normale Datei kann durch eine Palette ersetzt werden.</translation>
    </message>
    <message>
        <source>The link leads to &quot;%1&quot;.</source>
        <translation>Die Verknüpfung führt zu „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to &quot;%2&quot; that belongs to the user %3, in a folder that others may write to, so saving through it could overwrite a file you did not choose. Save it under another name.</source>
        <translation>„%1“ ist eine symbolische Verknüpfung zu „%2“, die dem Benutzer %3 gehört, in einem Ordner, in den andere schreiben dürfen; Speichern über sie könnte eine Datei überschreiben, die Sie nicht gewählt haben. Speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to &quot;%2&quot; that belongs to the user %3, in a folder that others may write to, so saving through it could put the file in a folder you did not choose. Save it in another folder.</source>
        <translation>„%1“ ist eine symbolische Verknüpfung zu „%2“, die dem Benutzer %3 gehört, in einem Ordner, in den andere schreiben dürfen; Speichern über sie könnte die Datei in einen Ordner legen, den Sie nicht gewählt haben. Speichern Sie in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its extended attributes cannot be read (%2). The file is unchanged.</source>
        <translation>„%1“ kann nicht gespeichert werden: Ihre erweiterten Attribute können nicht gelesen werden (%2). Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its extended attribute &quot;%2&quot; cannot be kept (%3). The file is unchanged.</source>
        <translation>„%1“ kann nicht gespeichert werden: Ihr erweitertes Attribut „%2“ kann nicht erhalten werden (%3). Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Not all of it could be written; the disk may be full.</source>
        <translation>Nicht alles konnte geschrieben werden; der Datenträger ist vielleicht voll.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: a copy of it from an interrupted save is at &quot;%2&quot;. Compare the two, keep the one you want and delete the copy, then save again.</source>
        <translation>„%1“ kann nicht gespeichert werden: Eine Kopie davon aus einem unterbrochenen Speichern liegt unter „%2“. Vergleichen Sie beide, behalten Sie die gewünschte, löschen Sie die Kopie und speichern Sie dann noch einmal.</translation>
    </message>
    <message>
        <source>Another save of this file is running. Try again once it has ended.</source>
        <translation>Diese Datei wird gerade anderweitig gespeichert. Versuchen Sie es noch einmal, wenn das beendet ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the copy of the old file that the save makes first. Move it away, then save again.</source>
        <translation>„%1“ steht der Kopie der alten Datei im Weg, die das Speichern zuerst anlegt. Verschieben Sie es und speichern Sie dann noch einmal.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;, and its old content could not be put back: it is in the copy at &quot;%2&quot;. Put the copy in the file&apos;s place or delete it, then save again.
%3</source>
        <translation>„%1“ kann nicht gespeichert werden, und ihr alter Inhalt konnte nicht zurückgeschrieben werden: Er steht in der Kopie unter „%2“. Setzen Sie die Kopie an die Stelle der Datei oder löschen Sie sie und speichern Sie dann noch einmal.
%3</translation>
    </message>
    <message>
        <source>Cannot save the palette as &quot;%1&quot;.
%2</source>
        <translation>Die Palette kann nicht als „%1“ gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;.
%2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden.
%2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;.
%2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;.
%2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>It belongs to another user or group. Save it in another folder.</source>
        <translation>Sie gehört einem anderen Benutzer oder einer anderen Gruppe. Speichern Sie sie in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user or group. Save it in another folder.</source>
        <translation>„%1“ gehört einem anderen Benutzer oder einer anderen Gruppe. Speichern Sie in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>It belongs to another user or group, and saving would give it to you instead. Save it in another folder.</source>
        <translation>Sie gehört einem anderen Benutzer oder einer anderen Gruppe, und Speichern würde sie stattdessen Ihnen zuordnen. Speichern Sie sie in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user or group, and saving would give it to you instead. Save it in another folder.</source>
        <translation>„%1“ gehört einem anderen Benutzer oder einer anderen Gruppe, und Speichern würde die Datei stattdessen Ihnen zuordnen. Speichern Sie in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>The existing file is not writable: %1</source>
        <translation>Die vorhandene Datei ist nicht beschreibbar: %1</translation>
    </message>
    <message>
        <source>The folder does not allow a new file beside the old one, so the file cannot be replaced safely. Save it in another folder.</source>
        <translation>Der Ordner erlaubt keine neue Datei neben der alten, daher kann die Datei nicht sicher ersetzt werden. Speichern Sie sie in einem anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>SettingsReport</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1
The palette files are opened and saved as usual; only their folder is not remembered.</source>
        <translation>%1
Die Palettendateien werden wie gewohnt geöffnet und gespeichert; nur ihr Ordner wird nicht gemerkt.</translation>
    </message>
</context>
<context>
    <name>SlotButtonView</name>
    <message>
        <source>%1, key colour %2</source>
        <translation>%1, Schlüsselfarbe %2</translation>
    </message>
    <message>
        <source>%1, derived colour %2</source>
        <translation>%1, abgeleitete Farbe %2</translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background, hard to see, suggested colour %4</source>
        <translation>%1, Schlüsselfarbe %2, %3:1 zum Hintergrund, schwer erkennbar, vorgeschlagene Farbe %4</translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background, hard to see, suggested colour %4</source>
        <translation>%1, abgeleitete Farbe %2, %3:1 zum Hintergrund, schwer erkennbar, vorgeschlagene Farbe %4</translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background, hard to see</source>
        <translation>%1, Schlüsselfarbe %2, %3:1 zum Hintergrund, schwer erkennbar</translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background, hard to see</source>
        <translation>%1, abgeleitete Farbe %2, %3:1 zum Hintergrund, schwer erkennbar</translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background</source>
        <translation>%1, Schlüsselfarbe %2, %3:1 zum Hintergrund</translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background</source>
        <translation>%1, abgeleitete Farbe %2, %3:1 zum Hintergrund</translation>
    </message>
    <message>
        <source>%1: red %2, green %3, blue %4. A key colour, set by hand with Put.</source>
        <translation>%1: Rot %2, Grün %3, Blau %4. Eine Schlüsselfarbe, von Hand mit „Setzen“ gesetzt.</translation>
    </message>
    <message>
        <source>%1: red %2, green %3, blue %4. A derived colour, filled in between the key colours.</source>
        <translation>%1: Rot %2, Grün %3, Blau %4. Eine abgeleitete Farbe, zwischen den Schlüsselfarben aufgefüllt.</translation>
    </message>
</context>
<context>
    <name>SlotMenu</name>
    <message>
        <source>Commands for %1</source>
        <translation>Befehle für %1</translation>
    </message>
    <message>
        <source>Edit colour</source>
        <translation>Farbe bearbeiten</translation>
    </message>
    <message>
        <source>Make derived</source>
        <translation>Ableiten lassen</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no colour.</source>
        <translation>Die Zwischenablage enthält keine Farbe.</translation>
    </message>
    <message>
        <source>Use suggested colour</source>
        <translation>Vorgeschlagene Farbe verwenden</translation>
    </message>
    <message>
        <source>Accept hard-to-see colour</source>
        <translation>Schwer erkennbare Farbe belassen</translation>
    </message>
    <message>
        <source>Checked, the colour gets no mark in the preview.</source>
        <translation>Mit Häkchen bekommt die Farbe in der Vorschau keine Markierung.</translation>
    </message>
</context>
<context>
    <name>SlotName</name>
    <message>
        <source>Background %1 (slot %2)</source>
        <translation>Hintergrund %1 (Feld %2)</translation>
    </message>
    <message>
        <source>Spectrum %1 (slot %2)</source>
        <translation>Spektrum %1 (Feld %2)</translation>
    </message>
    <message>
        <source>Oscilloscope %1 (slot %2)</source>
        <translation>Oszilloskop %1 (Feld %2)</translation>
    </message>
</context>
<context>
    <name>SoundSource</name>
    <message>
        <source>No sound server answers (%1), so the preview cannot listen to the system sound.</source>
        <translation>Kein Soundserver antwortet (%1), daher kann die Vorschau den Systemklang nicht hören.</translation>
    </message>
    <message>
        <source>The sound server went away (%1), so the preview no longer hears the system sound.</source>
        <translation>Der Soundserver ist nicht mehr da (%1), daher hört die Vorschau den Systemklang nicht mehr.</translation>
    </message>
    <message>
        <source>The sound server does not let the preview listen to the system sound: %1</source>
        <translation>Der Soundserver lässt die Vorschau den Systemklang nicht hören: %1</translation>
    </message>
    <message>
        <source>No sound server answers at %1 (%2), so the preview cannot listen to the system sound.</source>
        <translation>Unter %1 antwortet kein Soundserver (%2), daher kann die Vorschau den Systemklang nicht hören.</translation>
    </message>
    <message>
        <source>The sound server at %1 went away (%2), so the preview no longer hears the system sound.</source>
        <translation>Der Soundserver unter %1 ist nicht mehr da (%2), daher hört die Vorschau den Systemklang nicht mehr.</translation>
    </message>
    <message>
        <source>The sound server at %1 does not let the preview listen to the system sound: %2</source>
        <translation>Der Soundserver unter %1 lässt die Vorschau den Systemklang nicht hören: %2</translation>
    </message>
    <message>
        <source>The sound server went away (%1), so “%2” no longer plays.</source>
        <translation>Der Soundserver ist nicht mehr da (%1), daher wird „%2“ nicht mehr abgespielt.</translation>
    </message>
    <message>
        <source>The sound server cannot play “%1”: %2</source>
        <translation>Der Soundserver kann „%1“ nicht abspielen: %2</translation>
    </message>
    <message>
        <source>The sound server at %1 went away (%2), so “%3” no longer plays.</source>
        <translation>Der Soundserver unter %1 ist nicht mehr da (%2), daher wird „%3“ nicht mehr abgespielt.</translation>
    </message>
    <message>
        <source>The sound server at %1 cannot play “%2”: %3</source>
        <translation>Der Soundserver unter %1 kann „%2“ nicht abspielen: %3</translation>
    </message>
    <message>
        <source>No sound server answers, so “%1” plays silently.</source>
        <translation>Kein Soundserver antwortet, daher wird „%1“ lautlos abgespielt.</translation>
    </message>
    <message>
        <source>“%1” can no longer be played: read again from its start, it gives no sound.</source>
        <translation>„%1“ kann nicht mehr abgespielt werden: Vom Anfang an neu gelesen, gibt die Datei keinen Ton mehr.</translation>
    </message>
    <message>
        <source>“%1” is damaged and cannot be played any further.</source>
        <translation>„%1“ ist beschädigt und kann nicht weiter abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Unknown export format &quot;%1&quot;. The formats are %2.</source>
        <translation>Unbekanntes Exportformat „%1“. Die Formate sind %2.</translation>
    </message>
    <message>
        <source>Unknown mapping choice &quot;%1&quot;. The choices are %2.</source>
        <translation>Unbekannte Verteilung „%1“. Zur Wahl stehen %2.</translation>
    </message>
    <message>
        <source>--export needs the file to write after its format (- for the standard output).</source>
        <translation>--export braucht nach dem Format die zu schreibende Datei (- für die Standardausgabe).</translation>
    </message>
    <message>
        <source>--export writes one file and opens none: give only the file to write after its format.</source>
        <translation>--export schreibt eine Datei und öffnet keine: Geben Sie nach dem Format nur die zu schreibende Datei an.</translation>
    </message>
    <message>
        <source>Edits the 23-colour palette of a spectrum-analyser and oscilloscope display.</source>
        <translation>Bearbeitet die 23-farbige Palette einer Anzeige von Spektrumanalysator und Oszilloskop.</translation>
    </message>
    <message>
        <source>Writes the palette to the file OUT given after FORMAT (- for the standard output) and opens no window. FORMAT is one of %1.</source>
        <translation>Schreibt die Palette in die nach FORMAT angegebene Datei OUT (- für die Standardausgabe) und öffnet kein Fenster. FORMAT ist eines von %1.</translation>
    </message>
    <message>
        <source>With --export: the palette file to read, in any format Import reads; the standard input when absent.</source>
        <translation>Mit --export: die zu lesende Palettendatei, in jedem Format, das „Importieren“ liest; ohne Angabe die Standardeingabe.</translation>
    </message>
    <message>
        <source>With --export: how a palette of another count than 23 colours is placed on the slots: spread (the default) spreads the colours along the spectrum and fills between them; background makes the first colour background 1 and spreads the rest; order puts colour n in slot n and keeps the rest.</source>
        <translation>Mit --export: wie eine Palette mit einer anderen Anzahl als 23 Farben auf die Felder kommt: spread (die Vorgabe) verteilt die Farben über das Spektrum und füllt dazwischen; background macht die erste Farbe zu Hintergrund 1 und verteilt die übrigen; order setzt Farbe n in Feld n und lässt den Rest.</translation>
    </message>
    <message>
        <source>With --export: takes the colours last first before placing them.</source>
        <translation>Mit --export: nimmt die Farben vor dem Verteilen in umgekehrter Reihenfolge.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A palette file (prismoda.txt) to open.</source>
        <translation>Eine zu öffnende Palettendatei (prismoda.txt).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Give each of --export, --from and --map at most once.</source>
        <translation>Geben Sie --export, --from und --map jeweils höchstens einmal an.</translation>
    </message>
    <message>
        <source>--export and --import cannot be used together.</source>
        <translation>--export und --import können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>--from, --map and --reverse go only with --export.</source>
        <translation>--from, --map und --reverse gehen nur mit --export.</translation>
    </message>
    <message>
        <source>Give at most one palette file.</source>
        <translation>Geben Sie höchstens eine Palettendatei an.</translation>
    </message>
    <message>
        <source>Give either a palette file to open or one to import.</source>
        <translation>Geben Sie entweder eine zu öffnende oder eine zu importierende Palettendatei an.</translation>
    </message>
    <message>
        <source>The standard input cannot be read: %1.</source>
        <translation>Die Standardeingabe kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The standard output cannot be written: %1.</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or without a screen under xvfb-run.</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
Starten Sie das Programm aus einer Desktop-Sitzung oder ohne Bildschirm unter xvfb-run.</translation>
    </message>
    <message>
        <source>Opens the window with the palette of another program imported: %1.</source>
        <translation>Öffnet das Fenster und importiert darin die Palette eines anderen Programms: %1.</translation>
    </message>
    <message>
        <source>Opens the preview playing SOURCE: an audio file, or system for what the desktop plays (a file named system is given as ./system).</source>
        <translation>Öffnet die Vorschau mit QUELLE: einer Audiodatei, oder system für das, was der Desktop abspielt (eine Datei namens system wird als ./system angegeben).</translation>
    </message>
    <message>
        <source>Give --sound at most once.</source>
        <translation>Geben Sie --sound höchstens einmal an.</translation>
    </message>
    <message>
        <source>--export and --sound cannot be used together.</source>
        <translation>--export und --sound können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>--sound needs an audio file or the word system.</source>
        <translation>--sound braucht eine Audiodatei oder das Wort system.</translation>
    </message>
    <message>
        <source>%1 Try &apos;prismoda --help&apos;.</source>
        <translation>%1 Hilfe gibt &apos;prismoda --help&apos;.</translation>
    </message>
</context>
<context>
    <name>StartingPaletteDialog</name>
    <message>
        <source>Passes for every viewer</source>
        <translation>Gut erkennbar für alle</translation>
    </message>
    <message>
        <source>Hard to see for: %1</source>
        <translation>Schwer erkennbar bei: %1</translation>
    </message>
    <message>
        <source>Starting palettes</source>
        <translation>Startpaletten</translation>
    </message>
    <message>
        <source>Choose a palette to start from. It replaces every colour and marker; Undo brings the palette back.</source>
        <translation>Wählen Sie eine Palette als Ausgangspunkt. Sie ersetzt jede Farbe und jede Markierung; Rückgängig holt die Palette zurück.</translation>
    </message>
    <message>
        <source>&amp;Palettes:</source>
        <translation>&amp;Paletten:</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Use palette</source>
        <translation>Palette &amp;verwenden</translation>
    </message>
</context>
<context>
    <name>StartingPalettes</name>
    <message>
        <source>Classic analyser</source>
        <translation>Klassischer Analysator</translation>
    </message>
    <message>
        <source>Phosphor green</source>
        <translation>Phosphorgrün</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Cividis</source>
        <translation>Cividis</translation>
    </message>
</context>
<context>
    <name>TAnalyzer</name>
    <message>
        <source>Window frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Spectrum column</source>
        <translation>Spektrumspalte</translation>
    </message>
    <message>
        <source>Oscilloscope column</source>
        <translation>Oszilloskopspalte</translation>
    </message>
    <message>
        <source>Background column</source>
        <translation>Hintergrundspalte</translation>
    </message>
    <message>
        <source>Colour mixer</source>
        <translation>Farbmischer</translation>
    </message>
    <message>
        <source>Red value frame</source>
        <translation>Rahmen des Rotwerts</translation>
    </message>
    <message>
        <source>Green value frame</source>
        <translation>Rahmen des Grünwerts</translation>
    </message>
    <message>
        <source>Blue value frame</source>
        <translation>Rahmen des Blauwerts</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Sp</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Os</source>
        <translation>Os</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Bg</source>
        <translation>Hg</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>Put</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Bye</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Stores the mixer&apos;s colour in the current key slot and fills the gradients (%1).</source>
        <translation>Speichert die Farbe des Mischers im aktuellen Schlüsselfeld und füllt die Verläufe (%1).</translation>
    </message>
    <message>
        <source>Loads the current slot&apos;s colour into the mixer (%1).</source>
        <translation>Lädt die Farbe des aktuellen Felds in den Mischer (%1).</translation>
    </message>
    <message>
        <source>Opens a palette file; every slot becomes a key slot (%1).</source>
        <translation>Öffnet eine Palettendatei; jedes Feld wird ein Schlüsselfeld (%1).</translation>
    </message>
    <message>
        <source>Saves the palette, gradients included, to a file (%1).</source>
        <translation>Speichert die Palette samt Verläufen in eine Datei (%1).</translation>
    </message>
    <message>
        <source>Makes every colour white and every slot but the fixed ones derived (%1).</source>
        <translation>Macht jede Farbe weiß und jedes Feld außer den festen zu einem abgeleiteten (%1).</translation>
    </message>
    <message>
        <source>Quits, asking first whether to save changes (%1).</source>
        <translation>Beendet das Programm und fragt zuvor, ob Änderungen gespeichert werden sollen (%1).</translation>
    </message>
    <message>
        <source>%1, accepted</source>
        <comment>a slot hard to see, accepted as it is without a mark in the preview</comment>
        <translation>%1, so belassen</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was interrupted, so its content from before that save was put back.</source>
        <translation>Ein Speichern von „%1“ wurde unterbrochen, deshalb wurde sein Inhalt von vor diesem Speichern wiederhergestellt.</translation>
    </message>
    <message>
        <source>A copy of &quot;%1&quot; from an interrupted save is at &quot;%2&quot;. Compare the two and delete the one you do not want.</source>
        <translation>Eine Kopie von „%1“ aus einem unterbrochenen Speichern liegt unter „%2“. Vergleichen Sie beide und löschen Sie die, die Sie nicht wollen.</translation>
    </message>
    <message>
        <source>Change the gradient fill</source>
        <translation>Verlaufsfüllung ändern</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Save the changes to the palette before importing &quot;%1&quot;?</source>
        <translation>Die Änderungen an der Palette speichern, bevor „%1“ importiert wird?</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>The clipboard text is too long for a colour (over 1 MiB).</source>
        <translation>Der Text in der Zwischenablage ist für eine Farbe zu lang (über 1 MiB).</translation>
    </message>
    <message>
        <source>%1 is a fixed key slot and stays one.</source>
        <translation>%1 ist ein festes Schlüsselfeld und bleibt eines.</translation>
    </message>
    <message>
        <source>%1 is already derived.</source>
        <translation>%1 ist bereits abgeleitet.</translation>
    </message>
    <message>
        <source>%1 is the background that the other colours are measured against.</source>
        <translation>%1 ist der Hintergrund, an dem die anderen Farben gemessen werden.</translation>
    </message>
    <message>
        <source>%1 stands out from the background already.</source>
        <translation>%1 hebt sich bereits vom Hintergrund ab.</translation>
    </message>
    <message>
        <source>Puts %1 into %2.</source>
        <translation>Setzt %1 in %2.</translation>
    </message>
    <message>
        <source>No colour stands out from this background for every vision checked.</source>
        <translation>Keine Farbe hebt sich bei jeder geprüften Art des Sehens von diesem Hintergrund ab.</translation>
    </message>
    <message>
        <source>Edit colour of %1</source>
        <translation>Farbe von %1 bearbeiten</translation>
    </message>
    <message>
        <source>Make %1 derived</source>
        <translation>%1 ableiten lassen</translation>
    </message>
    <message>
        <source>Paste colour into %1</source>
        <translation>Farbe in %1 einfügen</translation>
    </message>
    <message>
        <source>Use suggested colour for %1</source>
        <translation>Vorgeschlagene Farbe für %1 verwenden</translation>
    </message>
    <message>
        <source>Paste palette</source>
        <translation>Palette einfügen</translation>
    </message>
    <message>
        <source>The clipboard text is too long for a palette (over 1 MiB).</source>
        <translation>Der Text in der Zwischenablage ist für eine Palette zu lang (über 1 MiB).</translation>
    </message>
    <message>
        <source>Find gradients</source>
        <translation>Verläufe finden</translation>
    </message>
    <message>
        <source>Save the changes to the palette before starting from &quot;%1&quot;?</source>
        <translation>Die Änderungen an der Palette speichern, bevor mit „%1“ begonnen wird?</translation>
    </message>
    <message>
        <source>Start from %1</source>
        <translation>Mit %1 beginnen</translation>
    </message>
    <message>
        <source>Save the changes to the palette before closing?</source>
        <translation>Die Änderungen an der Palette vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the palette before opening &quot;%1&quot;?</source>
        <translation>Die Änderungen an der Palette speichern, bevor „%1“ geöffnet wird?</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>The palette differs from the file last opened or saved.</source>
        <translation>Die Palette weicht von der zuletzt geöffneten oder gespeicherten Datei ab.</translation>
    </message>
</context>
<context>
    <name>TransferDialogs</name>
    <message>
        <source>All palettes (%1)</source>
        <translation>Alle Paletten (%1)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>JASC or RIFF palette (*.pal)</source>
        <translation>JASC- oder RIFF-Palette (*.pal)</translation>
    </message>
    <message>
        <source>Adobe colour table (*.act)</source>
        <translation>Adobe-Farbtabelle (*.act)</translation>
    </message>
    <message>
        <source>Adobe colour swatches (*.aco)</source>
        <translation>Adobe-Farbfelder (*.aco)</translation>
    </message>
    <message>
        <source>Adobe swatch exchange (*.ase)</source>
        <translation>Adobe Swatch Exchange (*.ase)</translation>
    </message>
    <message>
        <source>Colour list (*.txt *.css *.hex)</source>
        <translation>Farbliste (*.txt *.css *.hex)</translation>
    </message>
    <message>
        <source>Prismoda palette (*.txt)</source>
        <translation>Prismoda-Palette (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS-Variablen (*.css)</translation>
    </message>
    <message>
        <source>Hex list (*.hex)</source>
        <translation>Hex-Liste (*.hex)</translation>
    </message>
    <message>
        <source>PNG swatch strip (*.png)</source>
        <translation>PNG-Streifen mit Farbfeldern (*.png)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Type a whole number from %1 to %2</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein</translation>
    </message>
    <message>
        <source>Click to type a value</source>
        <translation>Klicken, um einen Wert einzugeben</translation>
    </message>
    <message>
        <source>Press F2 to type a value</source>
        <translation>F2 drücken, um einen Wert einzugeben</translation>
    </message>
</context>
<context>
    <name>VisionName</name>
    <message>
        <source>&amp;Normal vision</source>
        <translation>&amp;Normales Sehen</translation>
    </message>
    <message>
        <source>P&amp;rotanopia (no red cones)</source>
        <translation>P&amp;rotanopie (keine Rotzapfen)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deuteranopie (keine Grünzapfen)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopie (keine Blauzapfen)</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no colour)</source>
        <translation>&amp;Achromatopsie (kein Farbsehen)</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>normales Sehen</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Protanopia</source>
        <translation>Prismoda-Vorschau – Protanopie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Deuteranopia</source>
        <translation>Prismoda-Vorschau – Deuteranopie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Tritanopia</source>
        <translation>Prismoda-Vorschau – Tritanopie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Achromatopsia</source>
        <translation>Prismoda-Vorschau – Achromatopsie</translation>
    </message>
    <message>
        <source>Prismoda Preview</source>
        <translation>Prismoda-Vorschau</translation>
    </message>
</context>
</TS>
