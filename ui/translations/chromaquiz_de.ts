<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>&amp;Erster Stift</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>&amp;Zweiter Stift</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>&amp;Dritter Stift</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>Tipp &amp;prüfen</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>Farbe von Stift %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>Ich gebe &amp;auf!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>Die richtige Lösung war: %1, %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>Weiß</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>Stifte richtig: %1</numerusform>
            <numerusform>Stifte richtig: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>Farben richtig: %1</numerusform>
            <numerusform>Farben richtig: %1</numerusform>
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
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>Das Spiel versteckt einen Code aus drei farbigen Stiften. Wählen Sie für jeden Stift eine Farbe und drücken Sie dann „Tipp prüfen“.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>Jede Prüfung, die nicht gewinnt, fügt eine Hinweiszeile hinzu. „Stifte richtig“ zählt die Stifte Ihres Tipps, die die richtige Farbe an der richtigen Stelle haben. „Farben richtig“ zählt die Stifte Ihres Tipps, deren Farbe im Code vorkommt, wo auch immer sie stehen; ein Stift an seiner richtigen Stelle zählt bei beiden.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>Sie haben zehn Prüfungen. Nach der neunten warnt Sie das Spiel mit „Letzter Versuch“; eine zehnte, die danebengeht, zeigt den Code und beendet das Spiel, wie es auch Aufgeben tut.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
</TS>
