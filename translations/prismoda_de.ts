<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandActions</name>
    <message>
        <source>P&amp;rotanopia (no red cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no colour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find gradients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find gradients after Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even gradients in perceived colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the derived slots in even steps of perceived colour rather than in even steps of the file&apos;s bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting palettes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads a palette from another program: a GIMP, JASC, RIFF or Adobe palette, or a list of colours such as CSS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the palette for another program: a GIMP palette, CSS custom properties, a list of hex colours or a strip of swatches as a PNG image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Every colour vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest colours that stand out for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour visions, besides normal vision, that a suggested colour must stand out from the background for, and that mark a slot as hard to see.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error ended the command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the palette file &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file but a FIFO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file but a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file but a socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportMappingDialog</name>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds a %1 of %Ln colours.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds a %1 of %Ln colours, named &quot;%2&quot;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 &quot;%2&quot; holds %Ln colours.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 &quot;%2&quot;, named &quot;%3&quot;, holds %Ln colours.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16 of the %Ln colours, chosen evenly from the first to the last, become slots 3 to 18; the backgrounds and the traces stay.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Key colours spread evenly over slots 3 to 18, with gradients between them; the backgrounds and the traces stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; colours %1 to %2 are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; colour %1 is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; slots %1 to %2 stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; slot %1 stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how the imported colours become the 23 slots. Nothing changes until you import; Undo brings the palette back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %Ln imported colours in the order they came.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Place the colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spread along the spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First colour as &amp;background, the rest along the spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 1 becomes background 1 (slot 1), the others are spread over slots 3 to 18; background 2 and the traces stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &amp;order from slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the colours from the last to the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slots after the import:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slots after the import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dot is a key slot, a square a slot filled by the gradients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LargeReadProgress</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 (%2)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading a palette file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegibilityText</name>
    <message>
        <source>protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs %1:1, which no colour reaches on this background with normal vision and with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs %1:1; the nearest colour that reaches it is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs %1:1; the nearest colour that reaches it with normal vision and with %2 is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every spectrum and trace colour stands out from the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard to see against the background: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours hard to see: %1; accepted as they are: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Not accepted and hard to see against the background: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2:1 against the background, %3:1 against the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2:1 against the background, %3:1 against the grid - hard to see. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1; the traces are not marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1 with %2; the traces are not marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1 with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The oscilloscope traces are not marked; Mark the oscilloscope traces in the Marks menu marks them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours hard to see accepted as they are and not marked: %1; the Marks menu lists them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triangle beside a band or a trace marks a colour below %1:1 against the background with normal vision. Click it, or choose it from the Marks menu, to make its slot current in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triangle beside a band or a trace marks a colour below %1:1 against the background as seen with %2. Click it, or choose it from the Marks menu, to make its slot current in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 these bands look alike although they differ with normal vision: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 these bands look alike although they differ with normal vision: %2, and others, %3 pairs in all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteClipboard</name>
    <message>
        <source>The clipboard holds no text. Paste colour takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() or rgba() as in CSS, a CSS colour name such as orange, or r g b or r,g,b with each value from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds “%1”, which is not a colour. Paste colour takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() or rgba() as in CSS, a CSS colour name such as orange, or r g b or r,g,b with each value from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds colour data that is no valid colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds one colour, “%1”, not a palette. Paste colour takes it into the mixer; Paste palette takes the text of a palette file, as Copy palette and Save write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no palette: its text has no digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds %1 colours, not a palette. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the clipboard text, “%2”, is not a line of a palette file. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first %1 lines of the clipboard text hold no line of a palette file. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteFileDialog</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda files (prismoda.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteTransfer</name>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, is not the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 is not the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, is not the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 is not the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: at byte %3, &quot;%4&quot; is not the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: at byte %3 it lacks the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: at byte %2, &quot;%3&quot; is not the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: at byte %2 it lacks the header the format begins with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it ends at line %3, before all that its header announces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it ends at line %2, before all that its header announces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it ends at byte %3, before all that its header announces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it ends at byte %2, before all that its header announces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, holds a value outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a value outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, holds a value outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a value outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the value at byte %3, &quot;%4&quot;, is outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the value at byte %3 is outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the value at byte %2, &quot;%3&quot;, is outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the value at byte %2 is outside what the format allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a colour in the colour model &quot;%4&quot;, which Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a colour in a colour model that Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a colour in the colour model &quot;%3&quot;, which Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a colour in a colour model that Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the colour at byte %3 is in the colour model &quot;%4&quot;, which Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the colour at byte %3 is in a colour model that Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the colour at byte %2 is in the colour model &quot;%3&quot;, which Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the colour at byte %2 is in a colour model that Import does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, is not a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 is not a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, is not a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 is not a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the entry at byte %3, &quot;%4&quot;, cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the entry at byte %3 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the entry at byte %2, &quot;%3&quot;, cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the entry at byte %2 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The palette holds %Ln colours; at most %1 can be placed on the slots.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The palette cannot be imported: it is larger than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: it is larger than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The swatch strip cannot be made: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda palette file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe colour table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe colour swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe swatch exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: it is in none of the formats Import reads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette cannot be imported: it is in none of the formats Import reads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it holds no colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it holds no colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette holds no colour; at least %1 are needed to fill the slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette holds only one colour; at least %1 are needed to fill the slots.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Mark the oscilloscope &amp;traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The traces fade out on purpose: without a check their dim colours get no mark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the marks mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bands that look alike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colour is marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every colour hard to see is accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept %1 as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands for the mark of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make %1 current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rotanopia (no red cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no colour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda Preview - Protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda Preview - Deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda Preview - Tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda Preview - Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: its folder cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is locked (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is locked (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a FIFO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a FIFO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged; it was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The file was changed while it was being saved. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a regular file can be replaced by a palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link leads to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to &quot;%2&quot; that belongs to the user %3, in a folder that others may write to, so saving through it could overwrite a file you did not choose. Save it under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its extended attributes cannot be read (%2). The file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its extended attribute &quot;%2&quot; cannot be kept (%3). The file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of it could be written; the disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: a copy of it from an interrupted save is at &quot;%2&quot;. Compare the two, keep the one you want and delete the copy, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another save of this file is running. Try again once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the copy of the old file that the save makes first. Move it away, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;, and its old content could not be put back: it is in the copy at &quot;%2&quot;. Put the copy in the file&apos;s place or delete it, then save again.
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the palette as &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It belongs to another user or group. Save it in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user or group. Save it in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It belongs to another user or group, and saving would give it to you instead. Save it in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user or group, and saving would give it to you instead. Save it in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing file is not writable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not allow a new file beside the old one, so the file cannot be replaced safely. Save it in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsReport</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The palette files are opened and saved as usual; only their folder is not remembered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotButtonView</name>
    <message>
        <source>%1, key colour %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, derived colour %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background, hard to see, suggested colour %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background, hard to see, suggested colour %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background, hard to see</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background, hard to see</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: red %2, green %3, blue %4. A key colour, set by hand with Put.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: red %2, green %3, blue %4. A derived colour, filled in between the key colours.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotMenu</name>
    <message>
        <source>Commands for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make derived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use suggested colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept hard-to-see colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked, the colour gets no mark in the preview.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotName</name>
    <message>
        <source>Background %1 (slot %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum %1 (slot %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscilloscope %1 (slot %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Unknown export format &quot;%1&quot;. The formats are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown mapping choice &quot;%1&quot;. The choices are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs the file to write after its format (- for the standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export writes one file and opens none: give only the file to write after its format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits the 23-colour palette of a spectrum-analyser and oscilloscope display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the palette to the file OUT given after FORMAT (- for the standard output) and opens no window. FORMAT is one of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: the palette file to read, in any format Import reads; the standard input when absent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: how a palette of another count than 23 colours is placed on the slots: spread (the default) spreads the colours along the spectrum and fills between them; background makes the first colour background 1 and spreads the rest; order puts colour n in slot n and keeps the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: takes the colours last first before placing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A palette file (prismoda.txt) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the window with the palette of another program imported: a GIMP, JASC, RIFF or Adobe palette, or a list of colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give each of --export, --from and --map at most once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export and --import cannot be used together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from, --map and --reverse go only with --export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give at most one palette file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give either a palette file to open or one to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard input cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard output cannot be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or without a screen under xvfb-run.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartingPaletteDialog</name>
    <message>
        <source>normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passes for every viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard to see for: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a palette to start from. It replaces every colour and marker; Undo brings the palette back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palettes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use palette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartingPalettes</name>
    <message>
        <source>Classic analyser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phosphor green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cividis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAnalyzer</name>
    <message>
        <source>Window frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscilloscope column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red value frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green value frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue value frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores the mixer&apos;s colour in the current key slot and fills the gradients (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads the current slot&apos;s colour into the mixer (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a palette file; every slot becomes a key slot (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the palette, gradients included, to a file (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes every colour white and every slot but the fixed ones derived (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quits, asking first whether to save changes (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, accepted</source>
        <comment>a slot hard to see, accepted as it is without a mark in the preview</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of &quot;%1&quot; from an interrupted save is at &quot;%2&quot;. Compare the two and delete the one you do not want.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the gradient fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the palette before importing &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard text is too long for a colour (over 1 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a fixed key slot and stays one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already derived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the background that the other colours are measured against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands out from the background already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts %1 into %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colour stands out from this background for every vision checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit colour of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make %1 derived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste colour into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use suggested colour for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard text is too long for a palette (over 1 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find gradients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the palette before starting from &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the palette before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the palette before opening &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette differs from the file last opened or saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferDialogs</name>
    <message>
        <source>All palettes (*.gpl *.pal *.act *.aco *.ase *.txt *.css *.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JASC or RIFF palette (*.pal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe colour table (*.act)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe colour swatches (*.aco)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe swatch exchange (*.ase)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour list (*.txt *.css *.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismoda palette (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex list (*.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG swatch strip (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Type a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to type a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F2 to type a value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
