<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="km">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>យល់ព្រម (&amp;O)</translation>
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
        <translation>យល់ព្រម</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>គ្រាប់ទីមួយ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>គ្រាប់ទីពីរ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>គ្រាប់ទីបី (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>ពិនិត្យ (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>តម្រុយ</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>លំដាប់៖</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>ពណ៌គ្រាប់ទី %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>ចុះចាញ់! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ចេញ (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>លឿង</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ខៀវ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ក្រហម</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>បៃតង</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ស</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>លឿង</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ខៀវ</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ក្រហម</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>បៃតង</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ស</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>អ្នកឈ្នះហើយ!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>ការទាយចុងក្រោយ</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>អ្នកចាញ់ហើយ</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>ត្រូវកន្លែង៖ %1</numerusform>
            <numerusform>ត្រូវកន្លែង៖ %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>ត្រូវពណ៌៖ %1</numerusform>
            <numerusform>ត្រូវពណ៌៖ %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the two halves of a hint line</comment>
        <extracomment>A hint line: its first half, %1, then its second, %2, parted as the language parts two short statements.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>ចម្លើយត្រឹមត្រូវគឺ៖ %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>របៀបលេង</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>ល្បែងនេះលាក់កូដមួយដែលមានគ្រាប់ពណ៌បី។ ជ្រើសពណ៌សម្រាប់គ្រាប់នីមួយៗ រួចចុច ពិនិត្យ។</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>ការពិនិត្យនីមួយៗដែលមិនឈ្នះ បន្ថែមបន្ទាត់តម្រុយមួយ។ ត្រូវកន្លែង រាប់គ្រាប់ក្នុងការទាយរបស់អ្នក ដែលមានពណ៌ត្រូវ នៅកន្លែងត្រូវ។ ត្រូវពណ៌ រាប់គ្រាប់ក្នុងការទាយរបស់អ្នក ដែលពណ៌របស់វាមាននៅក្នុងកូដ ទោះវានៅកន្លែងណាក៏ដោយ។ គ្រាប់ដែលនៅកន្លែងត្រូវ ត្រូវបានរាប់ក្នុងទាំងពីរ។</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>អ្នកអាចពិនិត្យបានដប់ដង។ បន្ទាប់ពីលើកទីប្រាំបួន ល្បែងព្រមានអ្នកដោយ ការទាយចុងក្រោយ។ លើកទីដប់ដែលខុស បង្ហាញកូដ ហើយបញ្ចប់ល្បែង ដូចការចុះចាញ់ដែរ។</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1 ជាកម្មវិធីសេរី ក្រោមអាជ្ញាបណ្ណ MIT។</translation>
    </message>
</context>
</TS>
