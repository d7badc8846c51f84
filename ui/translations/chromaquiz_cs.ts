<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>&amp;První kolík</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>&amp;Druhý kolík</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>&amp;Třetí kolík</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>&amp;Ověřit tip</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Nápovědy</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Pořadí:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>Barva kolíku %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>&amp;Vzdávám se!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Vyhráli jste!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>Poslední pokus</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Prohráli jste</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>Správná odpověď byla: %1, %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>modrá</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>červená</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>zelená</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>bílá</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>Na místě: %1</numerusform>
            <numerusform>Na místě: %1</numerusform>
            <numerusform>Na místě: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>Správná barva: %1</numerusform>
            <numerusform>Správné barvy: %1</numerusform>
            <numerusform>Správných barev: %1</numerusform>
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
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>Hra skrývá kód ze tří barevných kolíků. Vyberte barvu pro každý kolík a pak stiskněte Ověřit tip.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>Každé ověření, které nevyhraje, přidá řádek nápovědy. Na místě počítá kolíky vašeho tipu, které mají správnou barvu na správném místě. Správné barvy počítá kolíky vašeho tipu, jejichž barva je v kódu, ať stojí kdekoli; kolík na správném místě se počítá v obou.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>Máte deset ověření. Po devátém vás hra upozorní hlášením Poslední pokus; desáté, které nezasáhne, ukáže kód a ukončí hru, stejně jako vzdání se.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, svobodný software pod licencí MIT.</translation>
    </message>
</context>
</TS>
