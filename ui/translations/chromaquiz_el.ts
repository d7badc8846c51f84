<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>Εντάξει (&amp;O)</translation>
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
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>&amp;Πρώτο πιόνι</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>&amp;Δεύτερο πιόνι</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>&amp;Τρίτο πιόνι</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>Έ&amp;λεγχος</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Υποδείξεις</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Σειρά:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>Χρώμα πιονιού %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>Τα πα&amp;ρατάω!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Λευκό</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Κέρδισες!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>Τελευταία προσπάθεια</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Έχασες</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>Η σωστή απάντηση ήταν: %1, %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>λευκό</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>Σωστή θέση: %1</numerusform>
            <numerusform>Σωστή θέση: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>Σωστό χρώμα: %1</numerusform>
            <numerusform>Σωστό χρώμα: %1</numerusform>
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
        <translation>Πώς παίζεται</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>Το παιχνίδι κρύβει έναν κωδικό από τρία χρωματιστά πιόνια. Διάλεξε χρώμα για κάθε πιόνι και μετά πάτα Έλεγχος.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>Κάθε έλεγχος που δεν κερδίζει προσθέτει μια γραμμή υποδείξεων. Το Σωστή θέση μετρά τα πιόνια της πρόβλεψής σου που έχουν το σωστό χρώμα στη σωστή θέση. Το Σωστό χρώμα μετρά τα πιόνια της πρόβλεψής σου των οποίων το χρώμα υπάρχει στον κωδικό, όπου κι αν βρίσκονται· ένα πιόνι στη σωστή του θέση μετρά και στα δύο.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>Έχεις δέκα ελέγχους. Μετά τον ένατο το παιχνίδι σε προειδοποιεί με το Τελευταία προσπάθεια· ένας δέκατος που αποτυγχάνει δείχνει τον κωδικό και τελειώνει το παιχνίδι, όπως και όταν τα παρατάς.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, ελεύθερο λογισμικό με την άδεια MIT.</translation>
    </message>
</context>
</TS>
