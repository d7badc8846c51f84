<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>&amp;Primo piolo</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>&amp;Secondo piolo</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>&amp;Terzo piolo</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordine:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>Colore del piolo %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>Mi a&amp;rrendo!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>Ultimo tentativo</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Hai perso</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>La risposta giusta era: %1, %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>blu</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>verde</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>bianco</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>Al posto giusto: %1</numerusform>
            <numerusform>Al posto giusto: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>Colori giusti: %1</numerusform>
            <numerusform>Colori giusti: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the two halves of a hint line</comment>
        <extracomment>A hint line: its first half, %1, then its second, %2, parted as the language parts two short statements.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>Il gioco nasconde un codice di tre pioli colorati. Scegli un colore per ogni piolo, poi premi Controlla.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>Ogni controllo che non vince aggiunge una riga di suggerimenti. Al posto giusto conta i pioli del tuo tentativo che hanno il colore giusto al posto giusto. Colori giusti conta i pioli del tuo tentativo il cui colore è nel codice, ovunque si trovino; un piolo al suo posto conta in entrambi.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>Hai dieci controlli. Dopo il nono il gioco ti avvisa con Ultimo tentativo; un decimo sbagliato mostra il codice e termina la partita, come arrendersi.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, software libero con licenza MIT.</translation>
    </message>
</context>
</TS>
