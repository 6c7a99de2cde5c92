<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>QCodeTables</name>
    <message>
        <location filename="../../src/images/codetables.cpp" line="47"/>
        <source>Summ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="48"/>
        <location filename="../../src/images/codetables.cpp" line="52"/>
        <location filename="../../src/images/codetables.cpp" line="58"/>
        <location filename="../../src/images/codetables.cpp" line="63"/>
        <location filename="../../src/images/codetables.cpp" line="68"/>
        <location filename="../../src/images/codetables.cpp" line="73"/>
        <location filename="../../src/images/codetables.cpp" line="79"/>
        <source>Summ/Diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="52"/>
        <location filename="../../src/images/codetables.cpp" line="57"/>
        <location filename="../../src/images/codetables.cpp" line="58"/>
        <source>Pulse in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="52"/>
        <location filename="../../src/images/codetables.cpp" line="57"/>
        <location filename="../../src/images/codetables.cpp" line="58"/>
        <source>Elect in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="52"/>
        <location filename="../../src/images/codetables.cpp" line="57"/>
        <location filename="../../src/images/codetables.cpp" line="58"/>
        <location filename="../../src/images/codetables.cpp" line="63"/>
        <location filename="../../src/images/codetables.cpp" line="65"/>
        <location filename="../../src/images/codetables.cpp" line="68"/>
        <location filename="../../src/images/codetables.cpp" line="70"/>
        <location filename="../../src/images/codetables.cpp" line="73"/>
        <location filename="../../src/images/codetables.cpp" line="75"/>
        <source>Const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="52"/>
        <location filename="../../src/images/codetables.cpp" line="57"/>
        <location filename="../../src/images/codetables.cpp" line="58"/>
        <location filename="../../src/images/codetables.cpp" line="63"/>
        <location filename="../../src/images/codetables.cpp" line="65"/>
        <location filename="../../src/images/codetables.cpp" line="68"/>
        <location filename="../../src/images/codetables.cpp" line="70"/>
        <location filename="../../src/images/codetables.cpp" line="73"/>
        <location filename="../../src/images/codetables.cpp" line="75"/>
        <location filename="../../src/images/codetables.cpp" line="339"/>
        <source>Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <location filename="../../src/images/codetables.cpp" line="59"/>
        <source>Vmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <location filename="../../src/images/codetables.cpp" line="59"/>
        <source>Vmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <location filename="../../src/images/codetables.cpp" line="63"/>
        <source>Current in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="54"/>
        <source>F_gas(dP,p,t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="54"/>
        <source>F_gas(v,t,p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="54"/>
        <source>Over Limit Cons._gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="55"/>
        <source>F_vapor(dP,p,t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="60"/>
        <source>No water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="60"/>
        <source>NoWater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="63"/>
        <source>Resist in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="64"/>
        <location filename="../../src/images/codetables.cpp" line="65"/>
        <source>Tcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="65"/>
        <location filename="../../src/images/codetables.cpp" line="68"/>
        <location filename="../../src/images/codetables.cpp" line="70"/>
        <location filename="../../src/images/codetables.cpp" line="73"/>
        <location filename="../../src/images/codetables.cpp" line="75"/>
        <location filename="../../src/images/codetables.cpp" line="78"/>
        <location filename="../../src/images/codetables.cpp" line="79"/>
        <source>Phis in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="68"/>
        <location filename="../../src/images/codetables.cpp" line="70"/>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="69"/>
        <source>Range
extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="73"/>
        <source>F(dP,P,t) vapor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="74"/>
        <source>F(v,t,p) vapor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="78"/>
        <location filename="../../src/images/codetables.cpp" line="79"/>
        <source>Qmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="78"/>
        <location filename="../../src/images/codetables.cpp" line="79"/>
        <source>Qmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="243"/>
        <source>50P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="243"/>
        <source>100P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="243"/>
        <source>500P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="243"/>
        <source>1000P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="246"/>
        <source>50M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="246"/>
        <source>100M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="305"/>
        <source>Not processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="306"/>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="307"/>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="309"/>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="317"/>
        <source>G&lt;-UstBM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="317"/>
        <source>|G|&gt;UstBM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="339"/>
        <source>Avg by vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="340"/>
        <source>Avg by mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="347"/>
        <source>not processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="348"/>
        <source>processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="355"/>
        <source>kg*f/sm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="356"/>
        <source>kgf/sm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="357"/>
        <source>MPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="364"/>
        <source>GCal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="364"/>
        <source>GJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="365"/>
        <source>MJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="365"/>
        <source>MWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="366"/>
        <source>kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="373"/>
        <source>Working day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="374"/>
        <source>Day off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="375"/>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFunct741</name>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="14"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="28"/>
        <source>Set calculation parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="48"/>
        <source>K1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="78"/>
        <location filename="../../src/dialogs/qfunct741.ui" line="126"/>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="96"/>
        <source>K2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="144"/>
        <source>K3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="174"/>
        <location filename="../../src/dialogs/qfunct741.ui" line="222"/>
        <location filename="../../src/dialogs/qfunct741.ui" line="270"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="192"/>
        <source>K4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="240"/>
        <source>K5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="288"/>
        <source>K6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="353"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="448"/>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct741.ui" line="483"/>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFunct742New</name>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="14"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="28"/>
        <source>Set calculation parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="48"/>
        <source>K1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="78"/>
        <location filename="../../src/dialogs/qfunct742new.ui" line="126"/>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="96"/>
        <source>K2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="144"/>
        <source>K3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="174"/>
        <location filename="../../src/dialogs/qfunct742new.ui" line="222"/>
        <location filename="../../src/dialogs/qfunct742new.ui" line="270"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="192"/>
        <source>K4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="240"/>
        <source>K5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="288"/>
        <source>K6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="353"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="448"/>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742new.ui" line="483"/>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFunct742Old</name>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="14"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="28"/>
        <source>Set calculation parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="48"/>
        <source>K1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="78"/>
        <location filename="../../src/dialogs/qfunct742old.ui" line="126"/>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="96"/>
        <source>K2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="144"/>
        <source>K3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="174"/>
        <location filename="../../src/dialogs/qfunct742old.ui" line="222"/>
        <location filename="../../src/dialogs/qfunct742old.ui" line="270"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="192"/>
        <source>K4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="240"/>
        <source>K5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="288"/>
        <source>K6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="353"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="448"/>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunct742old.ui" line="483"/>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFunctBase</name>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="25"/>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="25"/>
        <source>Temperature
of feeding pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="26"/>
        <source>Temperature
of return pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="26"/>
        <source>Pressure
of feeding pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="27"/>
        <source>Pressure
of return pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="30"/>
        <source>Volumes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="30"/>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="30"/>
        <source>Pressures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="32"/>
        <source>Pressure
drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="32"/>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="32"/>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="34"/>
        <source>Range1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="34"/>
        <source>Range2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="34"/>
        <source>Range3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="60"/>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="73"/>
        <location filename="../../src/dialogs/qfunctbase.cpp" line="126"/>
        <source>Not selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QManualConfig741</name>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="17"/>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="54"/>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="70"/>
        <source>Pulses sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="111"/>
        <source>Resistance sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="159"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="190"/>
        <source>Current sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="226"/>
        <source>Parameters of subsystems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="242"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="305"/>
        <source>Volumes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="252"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="481"/>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="262"/>
        <source>Pressures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="272"/>
        <source>Masses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="282"/>
        <source>Energies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="335"/>
        <source>Add parameter volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="364"/>
        <source>Remove parameter volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="508"/>
        <source>Add parameter temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="537"/>
        <source>Remove parameter temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="614"/>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="641"/>
        <source>Add parameter pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="670"/>
        <source>Remove parameter pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="683"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="990"/>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="760"/>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="787"/>
        <source>Add parameter mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="816"/>
        <source>Remove parameter mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="921"/>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="948"/>
        <source>Add parameter energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="977"/>
        <source>Remove parameter energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1060"/>
        <source>Common parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1086"/>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1112"/>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1127"/>
        <source>Code`s pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1139"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1155"/>
        <source>Name`s pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1167"/>
        <source>user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1189"/>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1202"/>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1214"/>
        <source>99999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1220"/>
        <source>--------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1236"/>
        <source>Rendition: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1248"/>
        <source>6V6T6P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1265"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1276"/>
        <source>Прибор Velor742</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1303"/>
        <source>Subsystems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1341"/>
        <source>Add subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1368"/>
        <source>Remove subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1392"/>
        <source>Edit selected subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1424"/>
        <source>Parameters of the cold source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1439"/>
        <source>Begin heting period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1461"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1534"/>
        <source>dd.MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1477"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1550"/>
        <source>Tcs, °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1512"/>
        <source>End heting period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1590"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1603"/>
        <source>Date period report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1641"/>
        <source>Time`s seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1654"/>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1666"/>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1689"/>
        <source>Electrical Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1703"/>
        <source>Configure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1749"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1753"/>
        <source>Size monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1767"/>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1784"/>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1792"/>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1800"/>
        <source>for big monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1808"/>
        <source>for small monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.cpp" line="12"/>
        <source>Velor741 configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.cpp" line="13"/>
        <source>Velor741 №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.cpp" line="14"/>
        <source> configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QManualConfig742New</name>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="14"/>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="51"/>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="67"/>
        <source>Pulses sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="108"/>
        <source>Resistance sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="156"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="187"/>
        <source>Current sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="223"/>
        <source>Parameters of subsystems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="239"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="302"/>
        <source>Volumes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="249"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="478"/>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="259"/>
        <source>Pressures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="269"/>
        <source>Masses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="279"/>
        <source>Energies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="332"/>
        <source>Add parameter volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="361"/>
        <source>Remove parameter volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="505"/>
        <source>Add parameter temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="534"/>
        <source>Remove parameter temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="611"/>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="638"/>
        <source>Add parameter pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="667"/>
        <source>Remove parameter pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="680"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="987"/>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="757"/>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="784"/>
        <source>Add parameter mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="813"/>
        <source>Remove parameter mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="918"/>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="945"/>
        <source>Add parameter energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="974"/>
        <source>Remove parameter energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1057"/>
        <source>Common parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1083"/>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1109"/>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1124"/>
        <source>Code`s pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1136"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1152"/>
        <source>Name`s pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1164"/>
        <source>user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1186"/>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1199"/>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1211"/>
        <source>99999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1217"/>
        <source>--------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1233"/>
        <source>Rendition: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1245"/>
        <source>6V6T6P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1262"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1273"/>
        <source>Прибор Velor742</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1300"/>
        <source>Subsystems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1338"/>
        <source>Add subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1365"/>
        <source>Remove subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1389"/>
        <source>Edit selected subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1421"/>
        <source>Parameters of the cold source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1436"/>
        <source>Begin heting period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1458"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1531"/>
        <source>dd.MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1474"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1547"/>
        <source>Tcs, °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1509"/>
        <source>End heting period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1587"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1600"/>
        <source>Date period report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1638"/>
        <source>Time`s seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1651"/>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1663"/>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1686"/>
        <source>Electrical Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1700"/>
        <source>Configure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1746"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1750"/>
        <source>Size monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1764"/>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1781"/>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1789"/>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1797"/>
        <source>for big monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1805"/>
        <source>for small monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.cpp" line="12"/>
        <source>Velor742 configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.cpp" line="13"/>
        <source>Velor742 (New Rules) №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.cpp" line="14"/>
        <source> configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QManualConfigBase</name>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="94"/>
        <source>MPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="94"/>
        <source>kgf/sm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="96"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="8"/>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="320"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="96"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="9"/>
        <source>Type source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="96"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="10"/>
        <source>  Source  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="96"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="11"/>
        <source>emergency
situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="97"/>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="97"/>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="97"/>
        <source>At min current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="98"/>
        <source>At max current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="98"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="12"/>
        <source>Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="24"/>
        <source>Start mark
of ES, m3/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="25"/>
        <source>End mark
of ES, m3/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="26"/>
        <source>Time
averaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="36"/>
        <source>Start mark
of ES,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="37"/>
        <source>End mark
of ES,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="38"/>
        <source>Coherence type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="39"/>
        <source>Ch.
coherence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="49"/>
        <source>Start mark
of ES, kgf/sm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="50"/>
        <source>End mark
of ES,kgf/sm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="51"/>
        <source>At min current,
kgf/sm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="52"/>
        <source>At max current,
kgf/sm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="62"/>
        <source>Setpoint MB,
%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="63"/>
        <source>Control type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="75"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="89"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="101"/>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="76"/>
        <source> DU </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="77"/>
        <source>Nominal
consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="78"/>
        <source>Min, m3/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="79"/>
        <source>Max, m3/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="80"/>
        <source>Pulse weight,
l/pulse (pulse/kW*h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="81"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="95"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="103"/>
        <source>Date Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="82"/>
        <source>Power
control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="83"/>
        <source>Pulse out
number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="90"/>
        <source>NSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="91"/>
        <source>Min,
°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="92"/>
        <source>Max,
°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="93"/>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="94"/>
        <source>Ldip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="102"/>
        <source>Limits of
measurement, mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editordevices.cpp" line="115"/>
        <source>&quot;ESC&quot; to close drop down list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="28"/>
        <source>Parameter f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="30"/>
        <source>Parameter t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="32"/>
        <source>Parameter p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="34"/>
        <source>Parameter g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="36"/>
        <source>Parameter q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="252"/>
        <source> is being contained in folowing systems:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="255"/>
        <source>Remove parameter from all systems first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="260"/>
        <source> is used by the parameters:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="264"/>
        <source>Change their formulas or sources first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="266"/>
        <location filename="../../src/editors/editorrows.cpp" line="773"/>
        <location filename="../../src/editors/editorrows.cpp" line="868"/>
        <location filename="../../src/editors/editorstore.cpp" line="220"/>
        <location filename="../../src/editors/editorstore.cpp" line="236"/>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="614"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="423"/>
        <location filename="../../src/editors/editorrows.cpp" line="828"/>
        <source>Iput constant value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="424"/>
        <source>Input constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="606"/>
        <source>not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="656"/>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="684"/>
        <source>Input the formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="730"/>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="731"/>
        <source>Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="732"/>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="737"/>
        <source> sensor for selected input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="738"/>
        <location filename="../../src/editors/editorrows.cpp" line="748"/>
        <location filename="../../src/editors/editorrows.cpp" line="758"/>
        <source>is not entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="739"/>
        <source>Write correct information in &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="740"/>
        <source> sensors&quot; table in &quot;Devices&quot; tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="747"/>
        <source>Pressuremeter for selected input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="750"/>
        <source>Write correct information in Pressuremeter table in &quot;Devices&quot; tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="757"/>
        <source>Termometer for selected input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="760"/>
        <source>Write correct information in termometer table in &quot;Devices&quot; tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="821"/>
        <source>Replace
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="824"/>
        <source>Input constant of replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="826"/>
        <source>in range [0..26]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="869"/>
        <source>The formula of the summ for mass calculating with &quot;Replace&quot; emergency proccessing must consist of one addon with sign plus and one addon with sign minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="221"/>
        <source>Parameter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="222"/>
        <source> is calculated in formula &quot;Summ/Dif&quot; or &quot;Avg&quot; or if he is addendum should had been consist in any subsystem
Save proccess is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="237"/>
        <source>One or more input device not configured for selected physical input.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="238"/>
        <source>Continue save configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="264"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="265"/>
        <source>The configuration has not been stored in the data base:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="272"/>
        <source>Data has been not saved in db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="592"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="598"/>
        <source>Select a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="614"/>
        <source>bLockParamInArch=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="627"/>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="628"/>
        <source>Close window and save data to data base?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/editorlogic.cpp" line="18"/>
        <source>sum/dif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/editorlogic.cpp" line="19"/>
        <source>avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/editorlogic.cpp" line="20"/>
        <source>Tcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/images/editorlogic.cpp" line="21"/>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
