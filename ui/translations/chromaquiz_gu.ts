<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>બરાબર (&amp;O)</translation>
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
        <translation>બરાબર</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>પહેલી સોગઠી (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>બીજી સોગઠી (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>ત્રીજી સોગઠી (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>ચકાસો (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>સંકેતો</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>ક્રમ:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>સોગઠી %1 નો રંગ</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>હાર માની! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>બહાર નીકળો (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>પીળો</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>વાદળી</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>લાલ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>લીલો</translation>
    </message>
    <message>
        <source>White</source>
        <translation>સફેદ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>પીળો</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>વાદળી</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>લાલ</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>લીલો</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>સફેદ</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>તમે જીત્યા!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>છેલ્લું અનુમાન</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>તમે હાર્યા</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>સાચી જગ્યા: %1</numerusform>
            <numerusform>સાચી જગ્યા: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>સાચો રંગ: %1</numerusform>
            <numerusform>સાચો રંગ: %1</numerusform>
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
        <translation>સાચો જવાબ હતો: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>કેવી રીતે રમવું</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>રમત ત્રણ રંગીન સોગઠીઓનો એક ગુપ્ત કોડ છુપાવે છે. દરેક સોગઠી માટે એક રંગ પસંદ કરો, પછી “ચકાસો” દબાવો.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>જે ચકાસણીથી જીત ન મળે તે દરેક ચકાસણી એક સંકેત-પંક્તિ ઉમેરે છે. “સાચી જગ્યા” તમારા અનુમાનની એવી સોગઠીઓ ગણે છે જેનો રંગ પણ સાચો છે અને જગ્યા પણ સાચી છે. “સાચો રંગ” તમારા અનુમાનની એવી સોગઠીઓ ગણે છે જેનો રંગ કોડમાં છે, ભલે તે ગમે ત્યાં હોય; સાચી જગ્યાએ રહેલી સોગઠી બંનેમાં ગણાય છે.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>તમને દસ ચકાસણી મળે છે. નવમી પછી રમત “છેલ્લું અનુમાન” કહીને ચેતવે છે; દસમી પણ ચૂકે તો, હાર માનવાની જેમ જ, રમત કોડ બતાવીને પૂરી થાય છે.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT લાઇસન્સ હેઠળ મુક્ત સૉફ્ટવેર.</translation>
    </message>
</context>
</TS>
