<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AudioFile</name>
    <message>
        <source>The file &quot;%1&quot; cannot be played. %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it is larger than %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: il dépasse %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it holds no sound.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: il ne contient aucun son.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: its sample rate, channels or length are beyond what the program plays (%2).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: sa fréquence d’échantillonnage, ses canaux ou sa durée dépassent ce que le programme lit (%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it is damaged (%2).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: il est endommagé (%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be played: it is not an audio file in a format the program reads (WAV, FLAC, Ogg Vorbis, Opus or MP3).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: ce n’est pas un fichier audio dans un format que lit le programme (WAV, FLAC, Ogg Vorbis, Opus ou MP3).</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Copy colour</source>
        <translation>Copier la couleur</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>Copy palette</source>
        <translation>Copier la palette</translation>
    </message>
    <message>
        <source>Paste palette</source>
        <translation>Coller la palette</translation>
    </message>
    <message>
        <source>Choose colour...</source>
        <translation>Choisir une couleur…</translation>
    </message>
    <message>
        <source>Find gradients</source>
        <translation>Trouver les dégradés</translation>
    </message>
    <message>
        <source>Find gradients after Open</source>
        <translation>Trouver les dégradés après l’ouverture</translation>
    </message>
    <message>
        <source>Even gradients in perceived colour</source>
        <translation>Dégradés réguliers en couleur perçue</translation>
    </message>
    <message>
        <source>Fills the derived slots in even steps of perceived colour rather than in even steps of the file&apos;s bytes.</source>
        <translation>Remplit les cases dérivées par pas réguliers de couleur perçue plutôt que par pas réguliers des octets du fichier.</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Starting palettes...</source>
        <translation>Palettes de départ…</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Writes the palette for another program: a GIMP palette, CSS custom properties, a list of hex colours or a strip of swatches as a PNG image.</source>
        <translation>Écrit la palette pour un autre programme&#xa0;: une palette GIMP, des propriétés personnalisées CSS, une liste de couleurs hexadécimales ou une bande d’échantillons en image PNG.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Every colour vision</source>
        <translation>&amp;Toutes les visions des couleurs</translation>
    </message>
    <message>
        <source>Suggest colours that stand out for</source>
        <translation>Suggérer des couleurs qui ressortent pour</translation>
    </message>
    <message>
        <source>The colour visions, besides normal vision, that a suggested colour must stand out from the background for, and that mark a slot as hard to see.</source>
        <translation>Les visions des couleurs, outre la vision normale, pour lesquelles une couleur suggérée doit ressortir du fond, et qui signalent une case comme peu visible.</translation>
    </message>
    <message>
        <source>Loads a palette from another program: %1.</source>
        <translation>Charge une palette d’un autre programme&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error ended the command.</source>
        <translation>Une erreur inattendue a interrompu la commande.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot open the palette file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’ouvrir le fichier de palette «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file but a FIFO.</source>
        <translation>Ce n’est pas un fichier ordinaire mais une FIFO.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un périphérique.</translation>
    </message>
    <message>
        <source>It is not a regular file but a socket.</source>
        <translation>Ce n’est pas un fichier ordinaire mais une socket.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>FormatList</name>
    <message>
        <source>a GIMP palette</source>
        <translation>une palette GIMP</translation>
    </message>
    <message>
        <source>a JASC palette</source>
        <translation>une palette JASC</translation>
    </message>
    <message>
        <source>a RIFF palette</source>
        <translation>une palette RIFF</translation>
    </message>
    <message>
        <source>an Adobe colour table</source>
        <translation>une table de couleurs Adobe</translation>
    </message>
    <message>
        <source>Adobe colour swatches</source>
        <translation>un nuancier Adobe</translation>
    </message>
    <message>
        <source>an Adobe swatch exchange file</source>
        <translation>un fichier d’échange de nuances Adobe</translation>
    </message>
    <message>
        <source>a list of colours</source>
        <translation>une liste de couleurs</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a format to those before it in a list that goes on.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last format to those before it.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>ImportMappingDialog</name>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fonds</translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds a %1 of %Ln colours.</source>
        <translation>
            <numerusform>Le presse-papiers contient %Ln couleur (%1).</numerusform>
            <numerusform>Le presse-papiers contient %Ln couleurs (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds a %1 of %Ln colours, named &quot;%2&quot;.</source>
        <translation>
            <numerusform>Le presse-papiers contient %Ln couleur (%1) nommée «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>Le presse-papiers contient %Ln couleurs (%1) nommées «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 &quot;%2&quot; holds %Ln colours.</source>
        <translation>
            <numerusform>Le fichier «&#xa0;%2&#xa0;» (%1) contient %Ln couleur.</numerusform>
            <numerusform>Le fichier «&#xa0;%2&#xa0;» (%1) contient %Ln couleurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 &quot;%2&quot;, named &quot;%3&quot;, holds %Ln colours.</source>
        <translation>
            <numerusform>Le fichier «&#xa0;%2&#xa0;» (%1), palette nommée «&#xa0;%3&#xa0;», contient %Ln couleur.</numerusform>
            <numerusform>Le fichier «&#xa0;%2&#xa0;» (%1), palette nommée «&#xa0;%3&#xa0;», contient %Ln couleurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16 of the %Ln colours, chosen evenly from the first to the last, become slots 3 to 18; the backgrounds and the traces stay.</source>
        <translation>
            <numerusform>16 des %Ln couleur, choisies régulièrement de la première à la dernière, deviennent les cases 3 à 18&#xa0;; les fonds et les traces restent.</numerusform>
            <numerusform>16 des %Ln couleurs, choisies régulièrement de la première à la dernière, deviennent les cases 3 à 18&#xa0;; les fonds et les traces restent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Key colours spread evenly over slots 3 to 18, with gradients between them; the backgrounds and the traces stay.</source>
        <translation>Des couleurs clés réparties régulièrement sur les cases 3 à 18, avec des dégradés entre elles&#xa0;; les fonds et les traces restent.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; colours %1 to %2 are left out.</source>
        <translation>Couleur 1 dans la case 1, couleur 2 dans la case 2 et ainsi de suite, en cases clés&#xa0;; les couleurs %1 à %2 sont laissées de côté.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; colour %1 is left out.</source>
        <translation>Couleur 1 dans la case 1, couleur 2 dans la case 2 et ainsi de suite, en cases clés&#xa0;; la couleur %1 est laissée de côté.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; slots %1 to %2 stay as they are.</source>
        <translation>Couleur 1 dans la case 1, couleur 2 dans la case 2 et ainsi de suite, en cases clés&#xa0;; les cases %1 à %2 restent telles quelles.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots; slot %1 stays as it is.</source>
        <translation>Couleur 1 dans la case 1, couleur 2 dans la case 2 et ainsi de suite, en cases clés&#xa0;; la case %1 reste telle quelle.</translation>
    </message>
    <message>
        <source>Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots.</source>
        <translation>Couleur 1 dans la case 1, couleur 2 dans la case 2 et ainsi de suite, en cases clés.</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importer la palette</translation>
    </message>
    <message>
        <source>Choose how the imported colours become the 23 slots. Nothing changes until you import; Undo brings the palette back.</source>
        <translation>Choisissez comment les couleurs importées deviennent les 23 cases. Rien ne change avant l’importation&#xa0;; Annuler rétablit la palette.</translation>
    </message>
    <message>
        <source>Imported colours:</source>
        <translation>Couleurs importées&#xa0;:</translation>
    </message>
    <message>
        <source>Imported colours</source>
        <translation>Couleurs importées</translation>
    </message>
    <message numerus="yes">
        <source>The %Ln imported colours in the order they came.</source>
        <translation>
            <numerusform>La %Ln couleur importée dans l’ordre d’arrivée.</numerusform>
            <numerusform>Les %Ln couleurs importées dans l’ordre d’arrivée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Place the colours</source>
        <translation>Placer les couleurs</translation>
    </message>
    <message>
        <source>&amp;Spread along the spectrum</source>
        <translation>&amp;Répartir le long du spectre</translation>
    </message>
    <message>
        <source>First colour as &amp;background, the rest along the spectrum</source>
        <translation>Première couleur en &amp;fond, les autres le long du spectre</translation>
    </message>
    <message>
        <source>Colour 1 becomes background 1 (slot 1), the others are spread over slots 3 to 18; background 2 and the traces stay.</source>
        <translation>La couleur 1 devient le fond 1 (case 1), les autres sont réparties sur les cases 3 à 18&#xa0;; le fond 2 et les traces restent.</translation>
    </message>
    <message>
        <source>In &amp;order from slot 1</source>
        <translation>Dans l’&amp;ordre à partir de la case 1</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Inverser l’ordre</translation>
    </message>
    <message>
        <source>Takes the colours from the last to the first.</source>
        <translation>Prend les couleurs de la dernière à la première.</translation>
    </message>
    <message>
        <source>The slots after the import:</source>
        <translation>Les cases après l’importation&#xa0;:</translation>
    </message>
    <message>
        <source>The slots after the import</source>
        <translation>Les cases après l’importation</translation>
    </message>
    <message>
        <source>A dot is a key slot, a square a slot filled by the gradients.</source>
        <translation>Un point est une case clé, un carré une case remplie par les dégradés.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
</context>
<context>
    <name>LargeReadProgress</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reading %1 (%2)…</source>
        <translation>Lecture de %1 (%2)…</translation>
    </message>
    <message>
        <source>Reading a palette file</source>
        <translation>Lecture d’un fichier de palette</translation>
    </message>
</context>
<context>
    <name>LegibilityText</name>
    <message>
        <source>It needs %1:1, which no colour reaches on this background with normal vision and with %2.</source>
        <translation>Il faut %1:1, ce qu’aucune couleur n’atteint sur ce fond en vision normale et avec une %2.</translation>
    </message>
    <message>
        <source>It needs %1:1; the nearest colour that reaches it is %2.</source>
        <translation>Il faut %1:1&#xa0;; la couleur la plus proche qui l’atteint est %2.</translation>
    </message>
    <message>
        <source>It needs %1:1; the nearest colour that reaches it with normal vision and with %2 is %3.</source>
        <translation>Il faut %1:1&#xa0;; la couleur la plus proche qui l’atteint en vision normale et avec une %2 est %3.</translation>
    </message>
    <message>
        <source>%1 at %2:1</source>
        <translation>%1 à %2:1</translation>
    </message>
    <message>
        <source>Every spectrum and trace colour stands out from the background.</source>
        <translation>Chaque couleur du spectre et des traces ressort du fond.</translation>
    </message>
    <message>
        <source>Hard to see against the background: %1.</source>
        <translation>Peu visibles sur le fond&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Colours hard to see: %1; accepted as they are: %2.</source>
        <translation>Couleurs peu visibles&#xa0;: %1&#xa0;; acceptées telles quelles&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 Not accepted and hard to see against the background: %2.</source>
        <translation>%1 Non acceptées et peu visibles sur le fond&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: %2:1 against the background, %3:1 against the grid</source>
        <translation>%1&#xa0;: %2:1 sur le fond, %3:1 sur la grille</translation>
    </message>
    <message>
        <source>%1: %2:1 against the background, %3:1 against the grid - hard to see. %4</source>
        <translation>%1&#xa0;: %2:1 sur le fond, %3:1 sur la grille – peu visible. %4</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1; the traces are not marked.</source>
        <translation>⚠ signale une couleur sous %1:1&#xa0;; les traces ne sont pas signalées.</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1 with %2; the traces are not marked.</source>
        <translation>⚠ signale une couleur sous %1:1 avec une %2&#xa0;; les traces ne sont pas signalées.</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1.</source>
        <translation>⚠ signale une couleur sous %1:1.</translation>
    </message>
    <message>
        <source>⚠ marks a colour below %1:1 with %2.</source>
        <translation>⚠ signale une couleur sous %1:1 avec une %2.</translation>
    </message>
    <message>
        <source>The oscilloscope traces are not marked; Mark the oscilloscope traces in the Marks menu marks them again.</source>
        <translation>Les traces de l’oscilloscope ne sont pas signalées&#xa0;; «&#xa0;Signaler les traces de l’oscilloscope&#xa0;» dans le menu Marques les signale à nouveau.</translation>
    </message>
    <message>
        <source>Colours hard to see accepted as they are and not marked: %1; the Marks menu lists them.</source>
        <translation>Couleurs peu visibles acceptées telles quelles et non signalées&#xa0;: %1&#xa0;; le menu Marques les énumère.</translation>
    </message>
    <message>
        <source>A triangle beside a band or a trace marks a colour below %1:1 against the background with normal vision. Click it, or choose it from the Marks menu, to make its slot current in the main window.</source>
        <translation>Un triangle à côté d’une bande ou d’une trace signale une couleur sous %1:1 sur le fond en vision normale. Cliquez dessus, ou choisissez-le dans le menu Marques, pour rendre sa case courante dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>A triangle beside a band or a trace marks a colour below %1:1 against the background as seen with %2. Click it, or choose it from the Marks menu, to make its slot current in the main window.</source>
        <translation>Un triangle à côté d’une bande ou d’une trace signale une couleur sous %1:1 sur le fond telle que la voit une personne atteinte de %2. Cliquez dessus, ou choisissez-le dans le menu Marques, pour rendre sa case courante dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 avec %2</translation>
    </message>
    <message>
        <source>With %1 these bands look alike although they differ with normal vision: %2.</source>
        <translation>Avec une %1, ces bandes se ressemblent alors qu’elles diffèrent en vision normale&#xa0;: %2.</translation>
    </message>
    <message>
        <source>With %1 these bands look alike although they differ with normal vision: %2, and others, %3 pairs in all.</source>
        <translation>Avec une %1, ces bandes se ressemblent alors qu’elles diffèrent en vision normale&#xa0;: %2, et d’autres, %3 paires en tout.</translation>
    </message>
</context>
<context>
    <name>PaletteClipboard</name>
    <message>
        <source>The clipboard holds no text. Paste colour takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() or rgba() as in CSS, a CSS colour name such as orange, or r g b or r,g,b with each value from 0 to 255.</source>
        <translation>Le presse-papiers ne contient pas de texte. Coller la couleur accepte #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() ou rgba() comme en CSS, un nom de couleur CSS comme orange, ou r g b ou r,g,b avec chaque valeur de 0 à 255.</translation>
    </message>
    <message>
        <source>The clipboard holds “%1”, which is not a colour. Paste colour takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() or rgba() as in CSS, a CSS colour name such as orange, or r g b or r,g,b with each value from 0 to 255.</source>
        <translation>Le presse-papiers contient «&#xa0;%1&#xa0;», qui n’est pas une couleur. Coller la couleur accepte #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() ou rgba() comme en CSS, un nom de couleur CSS comme orange, ou r g b ou r,g,b avec chaque valeur de 0 à 255.</translation>
    </message>
    <message>
        <source>The clipboard holds colour data that is no valid colour.</source>
        <translation>Le presse-papiers contient des données de couleur qui ne forment pas une couleur valide.</translation>
    </message>
    <message>
        <source>The clipboard holds one colour, “%1”, not a palette. Paste colour takes it into the mixer; Paste palette takes the text of a palette file, as Copy palette and Save write it.</source>
        <translation>Le presse-papiers contient une couleur, «&#xa0;%1&#xa0;», pas une palette. Coller la couleur la met dans le mélangeur&#xa0;; Coller la palette accepte le texte d’un fichier de palette, tel que Copier la palette et Enregistrer l’écrivent.</translation>
    </message>
    <message>
        <source>The clipboard holds no palette: its text has no digits.</source>
        <translation>Le presse-papiers ne contient pas de palette&#xa0;: son texte n’a aucun chiffre.</translation>
    </message>
    <message>
        <source>The clipboard holds %1 colours, not a palette. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation>Le presse-papiers contient %1 couleurs, pas une palette. Coller la palette accepte le texte d’un fichier de palette, tel que Copier la palette et Enregistrer l’écrivent&#xa0;: une ligne par case, comme «&#xa0;255,136,0&#xa0;» suivi d’une tabulation et d’un commentaire.</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard text, “%2”, is not a line of a palette file. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation>La ligne %1 du texte du presse-papiers, «&#xa0;%2&#xa0;», n’est pas une ligne de fichier de palette. Coller la palette accepte le texte d’un fichier de palette, tel que Copier la palette et Enregistrer l’écrivent&#xa0;: une ligne par case, comme «&#xa0;255,136,0&#xa0;» suivi d’une tabulation et d’un commentaire.</translation>
    </message>
    <message>
        <source>The first %1 lines of the clipboard text hold no line of a palette file. Paste palette takes the text of a palette file, as Copy palette and Save write it: a line for each slot, such as “255,136,0” followed by a tab and a comment.</source>
        <translation>Les %1 premières lignes du texte du presse-papiers ne contiennent aucune ligne de fichier de palette. Coller la palette accepte le texte d’un fichier de palette, tel que Copier la palette et Enregistrer l’écrivent&#xa0;: une ligne par case, comme «&#xa0;255,136,0&#xa0;» suivi d’une tabulation et d’un commentaire.</translation>
    </message>
</context>
<context>
    <name>PaletteFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Prismoda files (prismoda.txt)</source>
        <translation>Fichiers Prismoda (prismoda.txt)</translation>
    </message>
</context>
<context>
    <name>PaletteTransfer</name>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, is not the header the format begins with.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3, «&#xa0;%4&#xa0;», n’est pas l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 is not the header the format begins with.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3 n’est pas l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, is not the header the format begins with.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2, «&#xa0;%3&#xa0;», n’est pas l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 is not the header the format begins with.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2 n’est pas l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: at byte %3, &quot;%4&quot; is not the header the format begins with.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: à l’octet %3, «&#xa0;%4&#xa0;» n’est pas l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: at byte %3 it lacks the header the format begins with.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: à l’octet %3, il manque l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: at byte %2, &quot;%3&quot; is not the header the format begins with.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: à l’octet %2, «&#xa0;%3&#xa0;» n’est pas l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: at byte %2 it lacks the header the format begins with.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: à l’octet %2, il manque l’en-tête par lequel le format commence.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it ends at line %3, before all that its header announces.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: il se termine à la ligne %3, avant tout ce que son en-tête annonce.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it ends at line %2, before all that its header announces.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: elle se termine à la ligne %2, avant tout ce que son en-tête annonce.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it ends at byte %3, before all that its header announces.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: il se termine à l’octet %3, avant tout ce que son en-tête annonce.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it ends at byte %2, before all that its header announces.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: elle se termine à l’octet %2, avant tout ce que son en-tête annonce.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, holds a value outside what the format allows.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3, «&#xa0;%4&#xa0;», contient une valeur hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a value outside what the format allows.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3 contient une valeur hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, holds a value outside what the format allows.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2, «&#xa0;%3&#xa0;», contient une valeur hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a value outside what the format allows.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2 contient une valeur hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the value at byte %3, &quot;%4&quot;, is outside what the format allows.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la valeur à l’octet %3, «&#xa0;%4&#xa0;», est hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the value at byte %3 is outside what the format allows.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la valeur à l’octet %3 est hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the value at byte %2, &quot;%3&quot;, is outside what the format allows.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la valeur à l’octet %2, «&#xa0;%3&#xa0;», est hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the value at byte %2 is outside what the format allows.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la valeur à l’octet %2 est hors de ce que permet le format.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a colour in the colour model &quot;%4&quot;, which Import does not read.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3 contient une couleur dans le modèle de couleur «&#xa0;%4&#xa0;», que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 holds a colour in a colour model that Import does not read.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3 contient une couleur dans un modèle de couleur que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a colour in the colour model &quot;%3&quot;, which Import does not read.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2 contient une couleur dans le modèle de couleur «&#xa0;%3&#xa0;», que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 holds a colour in a colour model that Import does not read.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2 contient une couleur dans un modèle de couleur que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the colour at byte %3 is in the colour model &quot;%4&quot;, which Import does not read.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la couleur à l’octet %3 est dans le modèle de couleur «&#xa0;%4&#xa0;», que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the colour at byte %3 is in a colour model that Import does not read.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la couleur à l’octet %3 est dans un modèle de couleur que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the colour at byte %2 is in the colour model &quot;%3&quot;, which Import does not read.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la couleur à l’octet %2 est dans le modèle de couleur «&#xa0;%3&#xa0;», que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the colour at byte %2 is in a colour model that Import does not read.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la couleur à l’octet %2 est dans un modèle de couleur que Importer ne lit pas.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3, &quot;%4&quot;, is not a colour.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3, «&#xa0;%4&#xa0;», n’est pas une couleur.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: line %3 is not a colour.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: la ligne %3 n’est pas une couleur.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2, &quot;%3&quot;, is not a colour.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2, «&#xa0;%3&#xa0;», n’est pas une couleur.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: line %2 is not a colour.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: la ligne %2 n’est pas une couleur.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the entry at byte %3, &quot;%4&quot;, cannot be read.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: l’entrée à l’octet %3, «&#xa0;%4&#xa0;», ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: the entry at byte %3 cannot be read.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: l’entrée à l’octet %3 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the entry at byte %2, &quot;%3&quot;, cannot be read.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: l’entrée à l’octet %2, «&#xa0;%3&#xa0;», ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: the entry at byte %2 cannot be read.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: l’entrée à l’octet %2 ne peut pas être lue.</translation>
    </message>
    <message numerus="yes">
        <source>The palette holds %Ln colours; at most %1 can be placed on the slots.</source>
        <translation>
            <numerusform>La palette contient %Ln couleur&#xa0;; au plus %1 peuvent être placées sur les cases.</numerusform>
            <numerusform>La palette contient %Ln couleurs&#xa0;; au plus %1 peuvent être placées sur les cases.</numerusform>
        </translation>
    </message>
    <message>
        <source>The palette cannot be imported: it is larger than %1.</source>
        <translation>La palette ne peut pas être importée&#xa0;: elle dépasse %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: it is larger than %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être importé&#xa0;: il dépasse %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported. %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être importé. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être importé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The swatch strip cannot be made: %1.</source>
        <translation>La bande d’échantillons ne peut pas être créée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Prismoda palette file</source>
        <translation>fichier de palette Prismoda</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>palette GIMP</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>palette JASC</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>palette RIFF</translation>
    </message>
    <message>
        <source>Adobe colour table</source>
        <translation>table de couleurs Adobe</translation>
    </message>
    <message>
        <source>Adobe colour swatches</source>
        <translation>nuancier Adobe</translation>
    </message>
    <message>
        <source>Adobe swatch exchange</source>
        <translation>échange de nuances Adobe</translation>
    </message>
    <message>
        <source>colour list</source>
        <translation>liste de couleurs</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: it is in none of the formats Import reads.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être importé&#xa0;: il n’est dans aucun des formats que lit Importer.</translation>
    </message>
    <message>
        <source>The palette cannot be imported: it is in none of the formats Import reads.</source>
        <translation>La palette ne peut pas être importée&#xa0;: elle n’est dans aucun des formats que lit Importer.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be imported: it holds no colour.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être importé&#xa0;: il ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>The %1 cannot be imported: it holds no colour.</source>
        <translation>La palette (%1) ne peut pas être importée&#xa0;: elle ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>The palette cannot be read: %1.</source>
        <translation>La palette ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The palette holds no colour; at least %1 are needed to fill the slots.</source>
        <translation>La palette ne contient aucune couleur&#xa0;; il en faut au moins %1 pour remplir les cases.</translation>
    </message>
    <message>
        <source>The palette holds only one colour; at least %1 are needed to fill the slots.</source>
        <translation>La palette ne contient qu’une couleur&#xa0;; il en faut au moins %1 pour remplir les cases.</translation>
    </message>
</context>
<context>
    <name>PreviewSound</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Play audio &amp;file…</source>
        <translation>Lire un &amp;fichier audio…</translation>
    </message>
    <message>
        <source>S&amp;ystem sound</source>
        <translation>Son du s&amp;ystème</translation>
    </message>
    <message>
        <source>Plays an audio file and shows it in the preview.</source>
        <translation>Lit un fichier audio et l’affiche dans l’aperçu.</translation>
    </message>
    <message>
        <source>Shows what the desktop plays.</source>
        <translation>Affiche ce que joue le bureau.</translation>
    </message>
    <message>
        <source>Play audio file</source>
        <translation>Lire un fichier audio</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Fichiers audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>System sound</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>%1 The preview shows the test signal instead.</source>
        <translation>%1 L’aperçu affiche le signal de test à la place.</translation>
    </message>
    <message>
        <source>Test &amp;signal</source>
        <translation>&amp;Signal de test</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Mark the oscilloscope &amp;traces</source>
        <translation>Signaler les &amp;traces de l’oscilloscope</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>&amp;Marques</translation>
    </message>
    <message>
        <source>The traces fade out on purpose: without a check their dim colours get no mark.</source>
        <translation>Les traces s’estompent à dessein&#xa0;: sans coche, leurs couleurs sombres ne sont pas signalées.</translation>
    </message>
    <message>
        <source>What the marks mean</source>
        <translation>Ce que signifient les marques</translation>
    </message>
    <message>
        <source>Bands that look alike</source>
        <translation>Bandes qui se ressemblent</translation>
    </message>
    <message>
        <source>No colour is marked</source>
        <translation>Aucune couleur n’est signalée</translation>
    </message>
    <message>
        <source>Every colour hard to see is accepted</source>
        <translation>Toutes les couleurs peu visibles sont acceptées</translation>
    </message>
    <message>
        <source>Accept %1 as it is</source>
        <translation>Accepter %1 tel quel</translation>
    </message>
    <message>
        <source>Commands for the mark of %1</source>
        <translation>Commandes pour la marque de %1</translation>
    </message>
    <message>
        <source>Make %1 current</source>
        <translation>Rendre %1 courant</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Palette preview</source>
        <translation>Aperçu de la palette</translation>
    </message>
    <message>
        <source>&amp;Close preview</source>
        <translation>&amp;Fermer l’aperçu</translation>
    </message>
    <message>
        <source>Sound notice</source>
        <translation>Avis sur le son</translation>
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
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: son dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: access denied.</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: accès refusé.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: access denied.</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: accès refusé.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is locked (%2).</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: il est verrouillé (%2).</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is locked (%2).</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: il est verrouillé (%2).</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is a folder, not a file.</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is a folder, not a file.</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a FIFO.</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire mais une FIFO.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a FIFO.</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire mais une FIFO.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a device.</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire mais un périphérique.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a device.</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire mais un périphérique.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file but a socket.</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire mais une socket.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file but a socket.</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire mais une socket.</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged; it was left unchanged.</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» est endommagé&#xa0;; il a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The file was changed while it was being saved. Try again.</source>
        <translation>Le fichier a été modifié pendant son enregistrement. Réessayez.</translation>
    </message>
    <message>
        <source>Only a regular file can be replaced by a palette.</source>
        <translation>Seul un fichier ordinaire peut être remplacé par une palette.</translation>
    </message>
    <message>
        <source>The link leads to &quot;%1&quot;.</source>
        <translation>Le lien mène à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to &quot;%2&quot; that belongs to the user %3, in a folder that others may write to, so saving through it could overwrite a file you did not choose. Save it under another name.</source>
        <translation>«&#xa0;%1&#xa0;» est un lien symbolique vers «&#xa0;%2&#xa0;» qui appartient à l’utilisateur %3, dans un dossier où d’autres peuvent écrire&#xa0;: enregistrer à travers lui pourrait écraser un fichier que vous n’avez pas choisi. Enregistrez sous un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to &quot;%2&quot; that belongs to the user %3, in a folder that others may write to, so saving through it could put the file in a folder you did not choose. Save it in another folder.</source>
        <translation>«&#xa0;%1&#xa0;» est un lien symbolique vers «&#xa0;%2&#xa0;» qui appartient à l’utilisateur %3, dans un dossier où d’autres peuvent écrire&#xa0;: enregistrer à travers lui pourrait mettre le fichier dans un dossier que vous n’avez pas choisi. Enregistrez-le dans un autre dossier.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its extended attributes cannot be read (%2). The file is unchanged.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: ses attributs étendus ne peuvent pas être lus (%2). Le fichier n’a pas changé.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its extended attribute &quot;%2&quot; cannot be kept (%3). The file is unchanged.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: son attribut étendu «&#xa0;%2&#xa0;» ne peut pas être conservé (%3). Le fichier n’a pas changé.</translation>
    </message>
    <message>
        <source>Not all of it could be written; the disk may be full.</source>
        <translation>Tout n’a pas pu être écrit&#xa0;; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: a copy of it from an interrupted save is at &quot;%2&quot;. Compare the two, keep the one you want and delete the copy, then save again.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: une copie issue d’un enregistrement interrompu se trouve à «&#xa0;%2&#xa0;». Comparez les deux, gardez celui que vous voulez et supprimez la copie, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Another save of this file is running. Try again once it has ended.</source>
        <translation>Un autre enregistrement de ce fichier est en cours. Réessayez une fois qu’il sera terminé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the copy of the old file that the save makes first. Move it away, then save again.</source>
        <translation>«&#xa0;%1&#xa0;» gêne la copie de l’ancien fichier que l’enregistrement fait d’abord. Déplacez-le, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;, and its old content could not be put back: it is in the copy at &quot;%2&quot;. Put the copy in the file&apos;s place or delete it, then save again.
%3</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;», et son ancien contenu n’a pas pu être remis en place&#xa0;: il se trouve dans la copie à «&#xa0;%2&#xa0;». Mettez la copie à la place du fichier ou supprimez-la, puis enregistrez à nouveau.
%3</translation>
    </message>
    <message>
        <source>Cannot save the palette as &quot;%1&quot;.
%2</source>
        <translation>Impossible d’enregistrer la palette sous «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;.
%2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’enregistrer le fichier «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>It belongs to another user or group. Save it in another folder.</source>
        <translation>Il appartient à un autre utilisateur ou groupe. Enregistrez-le dans un autre dossier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user or group. Save it in another folder.</source>
        <translation>«&#xa0;%1&#xa0;» appartient à un autre utilisateur ou groupe. Enregistrez dans un autre dossier.</translation>
    </message>
    <message>
        <source>It belongs to another user or group, and saving would give it to you instead. Save it in another folder.</source>
        <translation>Il appartient à un autre utilisateur ou groupe, et l’enregistrer vous le donnerait à la place. Enregistrez-le dans un autre dossier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user or group, and saving would give it to you instead. Save it in another folder.</source>
        <translation>«&#xa0;%1&#xa0;» appartient à un autre utilisateur ou groupe, et l’enregistrer vous le donnerait à la place. Enregistrez dans un autre dossier.</translation>
    </message>
    <message>
        <source>The existing file is not writable: %1</source>
        <translation>Le fichier existant n’est pas accessible en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder does not allow a new file beside the old one, so the file cannot be replaced safely. Save it in another folder.</source>
        <translation>Le dossier n’accepte pas de nouveau fichier à côté de l’ancien, le fichier ne peut donc pas être remplacé sans risque. Enregistrez-le dans un autre dossier.</translation>
    </message>
</context>
<context>
    <name>SettingsReport</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>%1
The palette files are opened and saved as usual; only their folder is not remembered.</source>
        <translation>%1
Les fichiers de palette sont ouverts et enregistrés comme d’habitude&#xa0;; seul leur dossier n’est pas mémorisé.</translation>
    </message>
</context>
<context>
    <name>SlotButtonView</name>
    <message>
        <source>%1, key colour %2</source>
        <translation>%1, couleur clé %2</translation>
    </message>
    <message>
        <source>%1, derived colour %2</source>
        <translation>%1, couleur dérivée %2</translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background, hard to see, suggested colour %4</source>
        <translation>%1, couleur clé %2, %3:1 sur le fond, peu visible, couleur suggérée %4</translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background, hard to see, suggested colour %4</source>
        <translation>%1, couleur dérivée %2, %3:1 sur le fond, peu visible, couleur suggérée %4</translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background, hard to see</source>
        <translation>%1, couleur clé %2, %3:1 sur le fond, peu visible</translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background, hard to see</source>
        <translation>%1, couleur dérivée %2, %3:1 sur le fond, peu visible</translation>
    </message>
    <message>
        <source>%1, key colour %2, %3:1 against the background</source>
        <translation>%1, couleur clé %2, %3:1 sur le fond</translation>
    </message>
    <message>
        <source>%1, derived colour %2, %3:1 against the background</source>
        <translation>%1, couleur dérivée %2, %3:1 sur le fond</translation>
    </message>
    <message>
        <source>%1: red %2, green %3, blue %4. A key colour, set by hand with Put.</source>
        <translation>%1&#xa0;: rouge %2, vert %3, bleu %4. Une couleur clé, posée à la main avec Poser.</translation>
    </message>
    <message>
        <source>%1: red %2, green %3, blue %4. A derived colour, filled in between the key colours.</source>
        <translation>%1&#xa0;: rouge %2, vert %3, bleu %4. Une couleur dérivée, remplie entre les couleurs clés.</translation>
    </message>
</context>
<context>
    <name>SlotMenu</name>
    <message>
        <source>Commands for %1</source>
        <translation>Commandes pour %1</translation>
    </message>
    <message>
        <source>Edit colour</source>
        <translation>Modifier la couleur</translation>
    </message>
    <message>
        <source>Make derived</source>
        <translation>Rendre dérivée</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>Copier la couleur</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>The clipboard holds no colour.</source>
        <translation>Le presse-papiers ne contient pas de couleur.</translation>
    </message>
    <message>
        <source>Use suggested colour</source>
        <translation>Utiliser la couleur suggérée</translation>
    </message>
    <message>
        <source>Accept hard-to-see colour</source>
        <translation>Accepter la couleur peu visible</translation>
    </message>
    <message>
        <source>Checked, the colour gets no mark in the preview.</source>
        <translation>Cochée, la couleur n’est pas signalée dans l’aperçu.</translation>
    </message>
</context>
<context>
    <name>SlotName</name>
    <message>
        <source>Background %1 (slot %2)</source>
        <translation>Fond %1 (case %2)</translation>
    </message>
    <message>
        <source>Spectrum %1 (slot %2)</source>
        <translation>Spectre %1 (case %2)</translation>
    </message>
    <message>
        <source>Oscilloscope %1 (slot %2)</source>
        <translation>Oscilloscope %1 (case %2)</translation>
    </message>
</context>
<context>
    <name>SoundSource</name>
    <message>
        <source>No sound server answers (%1), so the preview cannot listen to the system sound.</source>
        <translation>Aucun serveur de son ne répond (%1)&#xa0;; l’aperçu ne peut donc pas écouter le son du système.</translation>
    </message>
    <message>
        <source>The sound server went away (%1), so the preview no longer hears the system sound.</source>
        <translation>Le serveur de son a disparu (%1)&#xa0;; l’aperçu n’entend donc plus le son du système.</translation>
    </message>
    <message>
        <source>The sound server does not let the preview listen to the system sound: %1</source>
        <translation>Le serveur de son ne laisse pas l’aperçu écouter le son du système&#xa0;: %1</translation>
    </message>
    <message>
        <source>No sound server answers at %1 (%2), so the preview cannot listen to the system sound.</source>
        <translation>Aucun serveur de son ne répond à l’adresse %1 (%2)&#xa0;; l’aperçu ne peut donc pas écouter le son du système.</translation>
    </message>
    <message>
        <source>The sound server at %1 went away (%2), so the preview no longer hears the system sound.</source>
        <translation>Le serveur de son à l’adresse %1 a disparu (%2)&#xa0;; l’aperçu n’entend donc plus le son du système.</translation>
    </message>
    <message>
        <source>The sound server at %1 does not let the preview listen to the system sound: %2</source>
        <translation>Le serveur de son à l’adresse %1 ne laisse pas l’aperçu écouter le son du système&#xa0;: %2</translation>
    </message>
    <message>
        <source>The sound server went away (%1), so “%2” no longer plays.</source>
        <translation>Le serveur de son a disparu (%1)&#xa0;; «&#xa0;%2&#xa0;» n’est donc plus lu.</translation>
    </message>
    <message>
        <source>The sound server cannot play “%1”: %2</source>
        <translation>Le serveur de son ne peut pas lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The sound server at %1 went away (%2), so “%3” no longer plays.</source>
        <translation>Le serveur de son à l’adresse %1 a disparu (%2)&#xa0;; «&#xa0;%3&#xa0;» n’est donc plus lu.</translation>
    </message>
    <message>
        <source>The sound server at %1 cannot play “%2”: %3</source>
        <translation>Le serveur de son à l’adresse %1 ne peut pas lire «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>No sound server answers, so “%1” plays silently.</source>
        <translation>Aucun serveur de son ne répond, «&#xa0;%1&#xa0;» est donc lu en silence.</translation>
    </message>
    <message>
        <source>“%1” can no longer be played: read again from its start, it gives no sound.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut plus être lu&#xa0;: relu depuis le début, il ne donne plus aucun son.</translation>
    </message>
    <message>
        <source>“%1” is damaged and cannot be played any further.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé et ne peut plus être lu.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Unknown export format &quot;%1&quot;. The formats are %2.</source>
        <translation>Format d’exportation inconnu «&#xa0;%1&#xa0;». Les formats sont %2.</translation>
    </message>
    <message>
        <source>Unknown mapping choice &quot;%1&quot;. The choices are %2.</source>
        <translation>Choix de placement inconnu «&#xa0;%1&#xa0;». Les choix sont %2.</translation>
    </message>
    <message>
        <source>--export needs the file to write after its format (- for the standard output).</source>
        <translation>--export demande le fichier à écrire après son format (- pour la sortie standard).</translation>
    </message>
    <message>
        <source>--export writes one file and opens none: give only the file to write after its format.</source>
        <translation>--export écrit un fichier et n’en ouvre aucun&#xa0;: donnez seulement le fichier à écrire après son format.</translation>
    </message>
    <message>
        <source>Edits the 23-colour palette of a spectrum-analyser and oscilloscope display.</source>
        <translation>Modifie la palette de 23 couleurs d’un affichage d’analyseur de spectre et d’oscilloscope.</translation>
    </message>
    <message>
        <source>Writes the palette to the file OUT given after FORMAT (- for the standard output) and opens no window. FORMAT is one of %1.</source>
        <translation>Écrit la palette dans le fichier OUT donné après FORMAT (- pour la sortie standard) et n’ouvre aucune fenêtre. FORMAT est l’un de %1.</translation>
    </message>
    <message>
        <source>With --export: the palette file to read, in any format Import reads; the standard input when absent.</source>
        <translation>Avec --export&#xa0;: le fichier de palette à lire, dans tout format que lit Importer&#xa0;; l’entrée standard s’il est absent.</translation>
    </message>
    <message>
        <source>With --export: how a palette of another count than 23 colours is placed on the slots: spread (the default) spreads the colours along the spectrum and fills between them; background makes the first colour background 1 and spreads the rest; order puts colour n in slot n and keeps the rest.</source>
        <translation>Avec --export&#xa0;: comment une palette d’un autre nombre que 23 couleurs est placée sur les cases&#xa0;: spread (par défaut) répartit les couleurs le long du spectre et remplit entre elles&#xa0;; background fait de la première couleur le fond 1 et répartit les autres&#xa0;; order met la couleur n dans la case n et garde le reste.</translation>
    </message>
    <message>
        <source>With --export: takes the colours last first before placing them.</source>
        <translation>Avec --export&#xa0;: prend les couleurs de la dernière à la première avant de les placer.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A palette file (prismoda.txt) to open.</source>
        <translation>Un fichier de palette (prismoda.txt) à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Give each of --export, --from and --map at most once.</source>
        <translation>Donnez chacune des options --export, --from et --map au plus une fois.</translation>
    </message>
    <message>
        <source>--export and --import cannot be used together.</source>
        <translation>--export et --import ne peuvent pas être utilisées ensemble.</translation>
    </message>
    <message>
        <source>--from, --map and --reverse go only with --export.</source>
        <translation>--from, --map et --reverse ne vont qu’avec --export.</translation>
    </message>
    <message>
        <source>Give at most one palette file.</source>
        <translation>Donnez au plus un fichier de palette.</translation>
    </message>
    <message>
        <source>Give either a palette file to open or one to import.</source>
        <translation>Donnez soit un fichier de palette à ouvrir, soit un à importer.</translation>
    </message>
    <message>
        <source>The standard input cannot be read: %1.</source>
        <translation>L’entrée standard ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The standard output cannot be written: %1.</source>
        <translation>La sortie standard ne peut pas être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or without a screen under xvfb-run.</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).
Lancez le programme depuis une session de bureau, ou sans écran sous xvfb-run.</translation>
    </message>
    <message>
        <source>Opens the window with the palette of another program imported: %1.</source>
        <translation>Ouvre la fenêtre avec la palette d’un autre programme importée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Opens the preview playing SOURCE: an audio file, or system for what the desktop plays (a file named system is given as ./system).</source>
        <translation>Ouvre l’aperçu en jouant SOURCE : un fichier audio, ou system pour ce que joue le bureau (un fichier nommé system s’écrit ./system).</translation>
    </message>
    <message>
        <source>Give --sound at most once.</source>
        <translation>Donnez --sound au plus une fois.</translation>
    </message>
    <message>
        <source>--export and --sound cannot be used together.</source>
        <translation>--export et --sound ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>--sound needs an audio file or the word system.</source>
        <translation>--sound demande un fichier audio ou le mot system.</translation>
    </message>
    <message>
        <source>%1 Try &apos;prismoda --help&apos;.</source>
        <translation>%1 Essayez &apos;prismoda --help&apos;.</translation>
    </message>
</context>
<context>
    <name>StartingPaletteDialog</name>
    <message>
        <source>Passes for every viewer</source>
        <translation>Lisible pour tous</translation>
    </message>
    <message>
        <source>Hard to see for: %1</source>
        <translation>Peu visible avec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Starting palettes</source>
        <translation>Palettes de départ</translation>
    </message>
    <message>
        <source>Choose a palette to start from. It replaces every colour and marker; Undo brings the palette back.</source>
        <translation>Choisissez une palette de départ. Elle remplace chaque couleur et chaque marqueur&#xa0;; Annuler rétablit la palette.</translation>
    </message>
    <message>
        <source>&amp;Palettes:</source>
        <translation>&amp;Palettes&#xa0;:</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Use palette</source>
        <translation>&amp;Utiliser la palette</translation>
    </message>
</context>
<context>
    <name>StartingPalettes</name>
    <message>
        <source>Classic analyser</source>
        <translation>Analyseur classique</translation>
    </message>
    <message>
        <source>Phosphor green</source>
        <translation>Vert phosphore</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Glace</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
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
        <translation>Cadre de la fenêtre</translation>
    </message>
    <message>
        <source>Spectrum column</source>
        <translation>Colonne du spectre</translation>
    </message>
    <message>
        <source>Oscilloscope column</source>
        <translation>Colonne de l’oscilloscope</translation>
    </message>
    <message>
        <source>Background column</source>
        <translation>Colonne des fonds</translation>
    </message>
    <message>
        <source>Colour mixer</source>
        <translation>Mélangeur de couleurs</translation>
    </message>
    <message>
        <source>Red value frame</source>
        <translation>Cadre de la valeur rouge</translation>
    </message>
    <message>
        <source>Green value frame</source>
        <translation>Cadre de la valeur verte</translation>
    </message>
    <message>
        <source>Blue value frame</source>
        <translation>Cadre de la valeur bleue</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Sp</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Os</source>
        <translation>Os</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Bg</source>
        <translation>Fd</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Couleur active</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valeur rouge</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valeur verte</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valeur bleue</translation>
    </message>
    <message>
        <source>Put</source>
        <translation>Poser</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Bye</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stores the mixer&apos;s colour in the current key slot and fills the gradients (%1).</source>
        <translation>Met la couleur du mélangeur dans la case clé courante et remplit les dégradés (%1).</translation>
    </message>
    <message>
        <source>Loads the current slot&apos;s colour into the mixer (%1).</source>
        <translation>Charge la couleur de la case courante dans le mélangeur (%1).</translation>
    </message>
    <message>
        <source>Opens a palette file; every slot becomes a key slot (%1).</source>
        <translation>Ouvre un fichier de palette&#xa0;; chaque case devient une case clé (%1).</translation>
    </message>
    <message>
        <source>Saves the palette, gradients included, to a file (%1).</source>
        <translation>Enregistre la palette, dégradés compris, dans un fichier (%1).</translation>
    </message>
    <message>
        <source>Makes every colour white and every slot but the fixed ones derived (%1).</source>
        <translation>Rend chaque couleur blanche et chaque case dérivée, sauf les cases fixes (%1).</translation>
    </message>
    <message>
        <source>Quits, asking first whether to save changes (%1).</source>
        <translation>Quitte, en demandant d’abord s’il faut enregistrer les modifications (%1).</translation>
    </message>
    <message>
        <source>%1, accepted</source>
        <comment>a slot hard to see, accepted as it is without a mark in the preview</comment>
        <translation>%1, accepté</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was interrupted, so its content from before that save was put back.</source>
        <translation>Un enregistrement de «&#xa0;%1&#xa0;» a été interrompu, son contenu d’avant cet enregistrement a donc été rétabli.</translation>
    </message>
    <message>
        <source>A copy of &quot;%1&quot; from an interrupted save is at &quot;%2&quot;. Compare the two and delete the one you do not want.</source>
        <translation>Une copie de «&#xa0;%1&#xa0;» issue d’un enregistrement interrompu se trouve à «&#xa0;%2&#xa0;». Comparez les deux et supprimez celui que vous ne voulez pas.</translation>
    </message>
    <message>
        <source>Change the gradient fill</source>
        <translation>Changer le remplissage des dégradés</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Save the changes to the palette before importing &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de la palette avant d’importer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>The clipboard text is too long for a colour (over 1 MiB).</source>
        <translation>Le texte du presse-papiers est trop long pour une couleur (plus de 1 Mio).</translation>
    </message>
    <message>
        <source>%1 is a fixed key slot and stays one.</source>
        <translation>%1 est une case clé fixe et le reste.</translation>
    </message>
    <message>
        <source>%1 is already derived.</source>
        <translation>%1 est déjà dérivé.</translation>
    </message>
    <message>
        <source>%1 is the background that the other colours are measured against.</source>
        <translation>%1 est le fond par rapport auquel les autres couleurs sont mesurées.</translation>
    </message>
    <message>
        <source>%1 stands out from the background already.</source>
        <translation>%1 ressort déjà du fond.</translation>
    </message>
    <message>
        <source>Puts %1 into %2.</source>
        <translation>Pose %1 dans %2.</translation>
    </message>
    <message>
        <source>No colour stands out from this background for every vision checked.</source>
        <translation>Aucune couleur ne ressort de ce fond pour toutes les visions vérifiées.</translation>
    </message>
    <message>
        <source>Edit colour of %1</source>
        <translation>Modifier la couleur de %1</translation>
    </message>
    <message>
        <source>Make %1 derived</source>
        <translation>Rendre %1 dérivé</translation>
    </message>
    <message>
        <source>Paste colour into %1</source>
        <translation>Coller la couleur dans %1</translation>
    </message>
    <message>
        <source>Use suggested colour for %1</source>
        <translation>Utiliser la couleur suggérée pour %1</translation>
    </message>
    <message>
        <source>Paste palette</source>
        <translation>Coller la palette</translation>
    </message>
    <message>
        <source>The clipboard text is too long for a palette (over 1 MiB).</source>
        <translation>Le texte du presse-papiers est trop long pour une palette (plus de 1 Mio).</translation>
    </message>
    <message>
        <source>Find gradients</source>
        <translation>Trouver les dégradés</translation>
    </message>
    <message>
        <source>Save the changes to the palette before starting from &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de la palette avant de partir de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Start from %1</source>
        <translation>Partir de %1</translation>
    </message>
    <message>
        <source>Save the changes to the palette before closing?</source>
        <translation>Enregistrer les modifications de la palette avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Save the changes to the palette before opening &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de la palette avant d’ouvrir «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>The palette differs from the file last opened or saved.</source>
        <translation>La palette diffère du dernier fichier ouvert ou enregistré.</translation>
    </message>
</context>
<context>
    <name>TransferDialogs</name>
    <message>
        <source>All palettes (%1)</source>
        <translation>Toutes les palettes (%1)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>JASC or RIFF palette (*.pal)</source>
        <translation>Palette JASC ou RIFF (*.pal)</translation>
    </message>
    <message>
        <source>Adobe colour table (*.act)</source>
        <translation>Table de couleurs Adobe (*.act)</translation>
    </message>
    <message>
        <source>Adobe colour swatches (*.aco)</source>
        <translation>Nuancier Adobe (*.aco)</translation>
    </message>
    <message>
        <source>Adobe swatch exchange (*.ase)</source>
        <translation>Échange de nuances Adobe (*.ase)</translation>
    </message>
    <message>
        <source>Colour list (*.txt *.css *.hex)</source>
        <translation>Liste de couleurs (*.txt *.css *.hex)</translation>
    </message>
    <message>
        <source>Prismoda palette (*.txt)</source>
        <translation>Palette Prismoda (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriétés personnalisées CSS (*.css)</translation>
    </message>
    <message>
        <source>Hex list (*.hex)</source>
        <translation>Liste hexadécimale (*.hex)</translation>
    </message>
    <message>
        <source>PNG swatch strip (*.png)</source>
        <translation>Bande d’échantillons PNG (*.png)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Type a whole number from %1 to %2</source>
        <translation>Saisissez un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>Click to type a value</source>
        <translation>Cliquez pour saisir une valeur</translation>
    </message>
    <message>
        <source>Press F2 to type a value</source>
        <translation>Appuyez sur F2 pour saisir une valeur</translation>
    </message>
</context>
<context>
    <name>VisionName</name>
    <message>
        <source>&amp;Normal vision</source>
        <translation>Vision &amp;normale</translation>
    </message>
    <message>
        <source>P&amp;rotanopia (no red cones)</source>
        <translation>P&amp;rotanopie (pas de cônes rouges)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deutéranopie (pas de cônes verts)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopie (pas de cônes bleus)</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no colour)</source>
        <translation>&amp;Achromatopsie (pas de couleurs)</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>vision normale</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>achromatopsie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Protanopia</source>
        <translation>Aperçu Prismoda – Protanopie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Deuteranopia</source>
        <translation>Aperçu Prismoda – Deutéranopie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Tritanopia</source>
        <translation>Aperçu Prismoda – Tritanopie</translation>
    </message>
    <message>
        <source>Prismoda Preview - Achromatopsia</source>
        <translation>Aperçu Prismoda – Achromatopsie</translation>
    </message>
    <message>
        <source>Prismoda Preview</source>
        <translation>Aperçu Prismoda</translation>
    </message>
</context>
</TS>
