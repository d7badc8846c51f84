<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ตกลง (&amp;O)</translation>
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
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>หมุดที่ 1 (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>หมุดที่ 2 (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>หมุดที่ 3 (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>ตรวจคำตอบ (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>คำใบ้</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>ลำดับ:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>สีหมุดที่ %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>ยอมแพ้! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>คุณชนะ!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>ทายครั้งสุดท้าย</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>คุณแพ้</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>คำตอบที่ถูกคือ %1 %2 %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ขาว</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>ถูกตำแหน่ง: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>ถูกสี: %1</numerusform>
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
        <translation>วิธีเล่น</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>เกมซ่อนรหัสของหมุดสีสามตัวไว้ เลือกสีให้หมุดแต่ละตัว แล้วกด “ตรวจคำตอบ”</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>การตรวจแต่ละครั้งที่ยังไม่ชนะจะเพิ่มบรรทัดคำใบ้หนึ่งบรรทัด “ถูกตำแหน่ง” นับหมุดในคำตอบของคุณที่สีถูกและอยู่ถูกตำแหน่ง “ถูกสี” นับหมุดในคำตอบของคุณที่มีสีอยู่ในรหัส ไม่ว่าจะอยู่ตำแหน่งใด หมุดที่อยู่ถูกตำแหน่งจะนับในทั้งสองอย่าง</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>คุณตรวจได้สิบครั้ง หลังครั้งที่เก้า เกมจะเตือนด้วย “ทายครั้งสุดท้าย” ครั้งที่สิบที่ยังไม่ถูกจะเผยรหัสและจบเกม เช่นเดียวกับการยอมแพ้</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1 ซอฟต์แวร์เสรีภายใต้สัญญาอนุญาต MIT</translation>
    </message>
</context>
</TS>
