<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QCodeTables</name>
    <message>
        <location filename="../../src/images/codetables.cpp" line="47"/>
        <source>Summ</source>
        <translation>Сумма</translation>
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
        <translation>Сумма/разн.</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="52"/>
        <location filename="../../src/images/codetables.cpp" line="57"/>
        <location filename="../../src/images/codetables.cpp" line="58"/>
        <source>Pulse in</source>
        <translation>Имп. вход</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="52"/>
        <location filename="../../src/images/codetables.cpp" line="57"/>
        <location filename="../../src/images/codetables.cpp" line="58"/>
        <source>Elect in</source>
        <translation>Эл. счётчик</translation>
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
        <translation>Константа</translation>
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
        <location filename="../../src/images/codetables.cpp" line="347"/>
        <source>Avg</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <location filename="../../src/images/codetables.cpp" line="59"/>
        <source>Vmin</source>
        <translation>Vmin</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <location filename="../../src/images/codetables.cpp" line="59"/>
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="53"/>
        <location filename="../../src/images/codetables.cpp" line="63"/>
        <source>Current in</source>
        <translation>Токовый вход</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="54"/>
        <source>F_gas(dP,p,t)</source>
        <translation>F_газ(dP,p,t)</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="54"/>
        <source>F_gas(v,t,p)</source>
        <translation>F_газ(v,t,p)</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="54"/>
        <source>Over Limit Cons._gas</source>
        <translation>Сверхлимит. расход газа</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="55"/>
        <source>F_vapor(dP,p,t)</source>
        <translation>F_пар(dP,p,t)</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="60"/>
        <source>No water</source>
        <translation>Нет воды</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="60"/>
        <source>NoWater</source>
        <translation>Нет воды</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="63"/>
        <source>Resist in</source>
        <translation>Вход сопр.</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="64"/>
        <location filename="../../src/images/codetables.cpp" line="65"/>
        <source>Tcs</source>
        <translation>Тхи</translation>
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
        <translation>Физ. вход</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="68"/>
        <location filename="../../src/images/codetables.cpp" line="70"/>
        <source>Pcs</source>
        <translation>Рхи</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="69"/>
        <source>Range
extension</source>
        <translation>Расширение
диапазона</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="73"/>
        <source>F(dP,P,t) vapor</source>
        <translation>F(dP,P,t) пар</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="74"/>
        <source>F(v,t,p) vapor</source>
        <translation>F(v,t,p) пар</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="78"/>
        <location filename="../../src/images/codetables.cpp" line="79"/>
        <source>Qmin</source>
        <translation>Qmin</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="78"/>
        <location filename="../../src/images/codetables.cpp" line="79"/>
        <source>Qmax</source>
        <translation>Qmax</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="247"/>
        <source>P</source>
        <translation>П</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="248"/>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="313"/>
        <source>Not processed</source>
        <translation>Не обрабатывается</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="314"/>
        <source>Control</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="315"/>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="317"/>
        <source>Alarm</source>
        <translation>Авария</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="325"/>
        <source>G&lt;-UstBM</source>
        <translation>G&lt;-УстБМ</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="325"/>
        <source>|G|&gt;UstBM</source>
        <translation>|G|&gt;УстБМ</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="332"/>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="347"/>
        <source>Avg by vol</source>
        <translation>Средн. по объёму</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="348"/>
        <source>Avg by mass</source>
        <translation>Средн. по массе</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="355"/>
        <source>not processed</source>
        <translation>не обрабатывается</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="356"/>
        <source>processed</source>
        <translation>обрабатывается</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="363"/>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="363"/>
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="370"/>
        <source>GCal</source>
        <translation>Гкал</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="370"/>
        <source>GJ</source>
        <translation>ГДж</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="371"/>
        <source>MJ</source>
        <translation>МДж</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="371"/>
        <source>MWh</source>
        <translation>МВт*ч</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="372"/>
        <source>kWh</source>
        <translation>кВт*ч</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="379"/>
        <source>Working day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="380"/>
        <source>Day off</source>
        <translation>Выходной день</translation>
    </message>
    <message>
        <location filename="../../src/images/codetables.cpp" line="381"/>
        <source>Holiday</source>
        <translation>Праздничный день</translation>
    </message>
</context>
<context>
    <name>QManualConfig741</name>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="17"/>
        <source>MainWindow</source>
        <translation>Конфигурация Velor741</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="54"/>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="70"/>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="111"/>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="159"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	НСХ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100П, 500П&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="190"/>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="226"/>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="242"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="305"/>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="252"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="481"/>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="262"/>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="272"/>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="282"/>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="335"/>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="364"/>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="508"/>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="537"/>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="614"/>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="641"/>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="670"/>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="683"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="990"/>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="760"/>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="787"/>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="816"/>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="921"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="948"/>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="977"/>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1060"/>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1086"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1112"/>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1127"/>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1139"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1155"/>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1167"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1189"/>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1202"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1214"/>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1220"/>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1236"/>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1248"/>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1265"/>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1276"/>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1303"/>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1341"/>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1368"/>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1392"/>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1424"/>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1439"/>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1461"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1534"/>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1477"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1550"/>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1512"/>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1590"/>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1603"/>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1641"/>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1654"/>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1666"/>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1689"/>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1703"/>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1749"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1753"/>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1767"/>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1784"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1792"/>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1800"/>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.ui" line="1808"/>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.cpp" line="12"/>
        <source>Velor741 configuration</source>
        <translation>Конфигурация Velor741</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.cpp" line="13"/>
        <source>Velor741 №</source>
        <translation>Velor741 №</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig741.cpp" line="14"/>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
</context>
<context>
    <name>QManualConfig742New</name>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="14"/>
        <source>MainWindow</source>
        <translation>Конфигурация Velor742 (новые правила)</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="51"/>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="67"/>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="108"/>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="156"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	НСХ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100П, 500П&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="187"/>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="223"/>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="239"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="302"/>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="249"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="478"/>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="259"/>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="269"/>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="279"/>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="332"/>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="361"/>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="505"/>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="534"/>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="611"/>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="638"/>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="667"/>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="680"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="987"/>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="757"/>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="784"/>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="813"/>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="918"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="945"/>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="974"/>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1057"/>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1083"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1109"/>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1124"/>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1136"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1152"/>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1164"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1186"/>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1199"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1211"/>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1217"/>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1233"/>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1245"/>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1262"/>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1273"/>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1300"/>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1338"/>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1365"/>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1389"/>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1421"/>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1436"/>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1458"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1531"/>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1474"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1547"/>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1509"/>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1587"/>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1600"/>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1638"/>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1651"/>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1663"/>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1686"/>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1700"/>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1746"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1750"/>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1764"/>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1781"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1789"/>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1797"/>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.ui" line="1805"/>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.cpp" line="12"/>
        <source>Velor742 configuration</source>
        <translation>Конфигурация Velor742</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.cpp" line="13"/>
        <source>Velor742 (New Rules) №</source>
        <translation>Velor742 (новые правила) №</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742new.cpp" line="14"/>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
</context>
<context>
    <name>QManualConfig742Old</name>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="14"/>
        <source>MainWindow</source>
        <translation>Конфигурация Velor742 (старые правила)</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="51"/>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="67"/>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="108"/>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="156"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	НСХ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100П, 500П&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="187"/>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="223"/>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="239"/>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="302"/>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="249"/>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="478"/>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="259"/>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="269"/>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="279"/>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="332"/>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="361"/>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="505"/>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="534"/>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="611"/>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="638"/>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="667"/>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="744"/>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="771"/>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="800"/>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="905"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="932"/>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="961"/>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1031"/>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1057"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1083"/>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1098"/>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1110"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1126"/>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1138"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1160"/>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1173"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1185"/>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1191"/>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1207"/>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1219"/>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1236"/>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1247"/>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1274"/>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1312"/>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1339"/>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1363"/>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1395"/>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1410"/>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1432"/>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1505"/>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1448"/>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1521"/>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1483"/>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1561"/>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1574"/>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1612"/>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1625"/>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1637"/>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1660"/>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1674"/>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1713"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1717"/>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1731"/>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1748"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1756"/>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1764"/>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.ui" line="1772"/>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.cpp" line="12"/>
        <source>Velor742 configuration</source>
        <translation>Конфигурация Velor742</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.cpp" line="13"/>
        <source>Velor742 (Old Rules) №</source>
        <translation>Velor742 (старые правила) №</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig742old.cpp" line="14"/>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
</context>
<context>
    <name>QManualConfig743</name>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="14"/>
        <source>MainWindow</source>
        <translation>Конфигурация Velor743</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="51"/>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="67"/>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="108"/>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="149"/>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="185"/>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="201"/>
        <location filename="../../src/editors/qmanualconfig743.ui" line="264"/>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="211"/>
        <location filename="../../src/editors/qmanualconfig743.ui" line="440"/>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="221"/>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="231"/>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="241"/>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="294"/>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="323"/>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="467"/>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="496"/>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="573"/>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="600"/>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="629"/>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="642"/>
        <location filename="../../src/editors/qmanualconfig743.ui" line="949"/>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="719"/>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="746"/>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="775"/>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="880"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="907"/>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="936"/>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1019"/>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1045"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1071"/>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1086"/>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1098"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1114"/>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1126"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1148"/>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1161"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1173"/>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1179"/>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1195"/>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1207"/>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1224"/>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1235"/>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1262"/>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1300"/>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1327"/>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1351"/>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1383"/>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1398"/>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1420"/>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1493"/>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1436"/>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1509"/>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1471"/>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1549"/>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1562"/>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1600"/>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1613"/>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1625"/>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1648"/>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1662"/>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1688"/>
        <source>Appendix papameters</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1709"/>
        <source>Add new bank of appendix parameters</source>
        <translation>Добавить группу дополнительных параметров</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1744"/>
        <source>Remove current bank of appendix parameters</source>
        <translation>Удалить текущую группу дополнительных параметров</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1807"/>
        <source>Patm </source>
        <translation>Pатм </translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1814"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1824"/>
        <source> kg*f/sm2</source>
        <translation> кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1860"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1864"/>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1878"/>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1895"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1903"/>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1911"/>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.ui" line="1919"/>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="21"/>
        <source>Velor743 configuration</source>
        <translation>Конфигурация Velor743</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="22"/>
        <source>Velor743 </source>
        <translation>Velor743 </translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="23"/>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="59"/>
        <source>No value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorbanks.cpp" line="173"/>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="98"/>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="108"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="99"/>
        <source>Pressure p%1 is a range extension, which a 743 configuration has no code for.
Choose another type of source for it before storing.</source>
        <translation>Давление p%1 задано как расширение диапазона, для которого в конфигурации 743 нет кода.
Перед сохранением выберите для него другой тип источника.</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfig743.cpp" line="109"/>
        <source>Enter the atmospheric pressure &quot;Patm&quot; on the page &quot;Appendix papameters&quot; before storing.</source>
        <translation>Перед сохранением введите атмосферное давление «Pатм» на странице «Дополнительные параметры».</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorbanks.cpp" line="89"/>
        <source>Name</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorbanks.cpp" line="89"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorbanks.cpp" line="91"/>
        <source>Bank%1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorbanks.cpp" line="167"/>
        <source>Bank %1 is used by the parameters:
</source>
        <translation>Группу %1 используют параметры:
</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorbanks.cpp" line="172"/>
        <source>Choose another bank for them first</source>
        <translation>Сначала выберите для них другую группу</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="102"/>
        <location filename="../../src/rules/bankrules.cpp" line="207"/>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="104"/>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="105"/>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="108"/>
        <source>Calculation type</source>
        <translation>Тип расчёта</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="110"/>
        <source>Method for calculating the coefficient of compressibility</source>
        <translation>Метод расчёта коэффициента сжимаемости</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="113"/>
        <source>Gas density at standard conditions of</source>
        <translation>Плотность газа при стандартных условиях от</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="114"/>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="115"/>
        <source>kg/m3, kg/m3</source>
        <translation>кг/м3, кг/м3</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="117"/>
        <source>Nitrogen content</source>
        <translation>Содержание азота</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="119"/>
        <source>The carbon dioxide content</source>
        <translation>Содержание диоксида углерода</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="122"/>
        <source>Limit value of the current volume of gas reduced to standard conditions</source>
        <translation>Предельное значение текущего объёма газа, приведённого к стандартным условиям</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="125"/>
        <source>Calculate algorithm</source>
        <translation>Алгоритм расчёта</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="127"/>
        <source>Processing
emergency situation</source>
        <translation>Обработка
нештатной ситуации</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="129"/>
        <source>Min value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="131"/>
        <source>Max value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="133"/>
        <source>Vapor humidity</source>
        <translation>Влажность пара</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="137"/>
        <source>Cutoff creep by the differential pressure sensor used in this flow</source>
        <translation>Отсечка самохода по датчику перепада давления этого расхода</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="141"/>
        <source>The inner diameter of the pipe at 20</source>
        <translation>Внутренний диаметр трубопровода при 20</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="144"/>
        <source>Code of piping material</source>
        <translation>Код материала трубопровода</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="146"/>
        <source>The diameter of the orifice at 20</source>
        <translation>Диаметр отверстия диафрагмы при 20</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="148"/>
        <source>Material code orifice</source>
        <translation>Код материала диафрагмы</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="150"/>
        <source>Roughness conduit, mm</source>
        <translation>Шероховатость трубопровода, мм</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="152"/>
        <source>Verification period orifice</source>
        <translation>Межповерочный интервал диафрагмы</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="154"/>
        <source>The initial radius of curvature of the leading edge of the primary device, mm</source>
        <translation>Начальный радиус закругления входной кромки сужающего устройства, мм</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="158"/>
        <source>The method of picking pressure</source>
        <translation>Способ отбора давления</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="198"/>
        <source>Vgas std vtp</source>
        <translation>Объём газа (ст. у.) по V,t,P</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="199"/>
        <source>Saturated/superheated
vapor at vtp</source>
        <translation>Насыщенный/перегретый
пар по V,t,P</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="200"/>
        <source>Vgas std at dP on
narrowing device</source>
        <translation>Объём газа (ст. у.) по dP
на сужающем устройстве</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="201"/>
        <source>Vapor at dP on
narrowing device</source>
        <translation>Пар по dP
на сужающем устройстве</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="205"/>
        <source>on</source>
        <translation>по</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="211"/>
        <source>Not processed</source>
        <translation>Не обрабатывается</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="212"/>
        <source>Alarm if water</source>
        <translation>Авария при воде</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="213"/>
        <source>Alarm if saturated vapor</source>
        <translation>Авария при насыщенном паре</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="218"/>
        <source>Corner</source>
        <translation>Угловой</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="219"/>
        <location filename="../../src/rules/bankrules.cpp" line="265"/>
        <source>Three radius</source>
        <translation>Трёхрадиусный</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="220"/>
        <source>Flanged</source>
        <translation>Фланцевый</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="240"/>
        <source>L</source>
        <translation>Л</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="242"/>
        <source>Gerg91</source>
        <translation>Gerg91</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="248"/>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="250"/>
        <source>Alarm</source>
        <translation>Авария</translation>
    </message>
    <message>
        <location filename="../../src/rules/bankrules.cpp" line="403"/>
        <source>not selected</source>
        <translation>не выбрано</translation>
    </message>
</context>
<context>
    <name>QManualConfigBase</name>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="97"/>
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="97"/>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="99"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="8"/>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="329"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="99"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="9"/>
        <source>Type source</source>
        <translation>Тип источника</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="99"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="10"/>
        <source>  Source  </source>
        <translation>  Источник  </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="100"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="11"/>
        <source>emergency
situation</source>
        <translation>нештатная
ситуация</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="100"/>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="100"/>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="101"/>
        <source>At min current</source>
        <translation>При мин. токе</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="101"/>
        <source>At max current</source>
        <translation>При макс. токе</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcells.cpp" line="102"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="12"/>
        <source>Subsystem</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="24"/>
        <source>Start mark
of ES, m3/h</source>
        <translation>Нижняя уставка
НС, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="25"/>
        <source>End mark
of ES, m3/h</source>
        <translation>Верхняя уставка
НС, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="26"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="139"/>
        <source>Time
averaging</source>
        <translation>Время
усреднения</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="36"/>
        <source>Start mark
of ES,</source>
        <translation>Нижняя уставка
НС,</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="37"/>
        <source>End mark
of ES,</source>
        <translation>Верхняя уставка
НС,</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="38"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="152"/>
        <source>Coherence type</source>
        <translation>Тип связи</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="39"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="153"/>
        <source>Ch.
coherence</source>
        <translation>Канал
связи</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="49"/>
        <source>Start mark
of ES, kgf/sm2</source>
        <translation>Нижняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="50"/>
        <source>End mark
of ES,kgf/sm2</source>
        <translation>Верхняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="51"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="167"/>
        <source>At min current,
kgf/sm2</source>
        <translation>При мин. токе,
кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="52"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="168"/>
        <source>At max current,
kgf/sm2</source>
        <translation>При макс. токе,
кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="62"/>
        <source>Setpoint MB,
%</source>
        <translation>Уставка БМ,
%</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="63"/>
        <source>Control type</source>
        <translation>Тип контроля</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="75"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="89"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="101"/>
        <source>Number</source>
        <translation>Заводской номер</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="76"/>
        <source> DU </source>
        <translation> Ду </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="77"/>
        <source>Nominal
consumption</source>
        <translation>Номинальный
расход</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="78"/>
        <source>Min, m3/h</source>
        <translation>Мин., м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="79"/>
        <source>Max, m3/h</source>
        <translation>Макс., м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="80"/>
        <source>Pulse weight,
l/pulse (pulse/kW*h)</source>
        <translation>Вес импульса,
л/имп (имп/кВт*ч)</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="81"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="95"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="103"/>
        <source>Date Checking</source>
        <translation>Дата поверки</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="82"/>
        <source>Power
control</source>
        <translation>Контроль
питания</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="83"/>
        <source>Pulse out
number</source>
        <translation>Номер имп.
выхода</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="90"/>
        <source>NSC</source>
        <translation>НСХ</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="91"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="150"/>
        <source>Min,
°C</source>
        <translation>Мин.,
°C</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="92"/>
        <location filename="../../src/editors/editorcolumns.cpp" line="151"/>
        <source>Max,
°C</source>
        <translation>Макс.,
°C</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="93"/>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="94"/>
        <source>Ldip</source>
        <translation>Lпогр</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="102"/>
        <source>Limits of
measurement, mA</source>
        <translation>Пределы
измерения, мА</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="124"/>
        <source>Appendix
bank</source>
        <translation>Группа доп.
параметров</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="132"/>
        <source>Min,
m3/h</source>
        <translation>Мин.,
м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="133"/>
        <source>Max,
m3/h</source>
        <translation>Макс.,
м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="134"/>
        <source>Fmin,
Hz</source>
        <translation>Fmin,
Гц</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="135"/>
        <source>Fmax,
Hz</source>
        <translation>Fmax,
Гц</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="136"/>
        <source>At min
current / frequency,
m3/h</source>
        <translation>При мин.
токе / частоте,
м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="137"/>
        <source>At max
current / frequency,
m3/h</source>
        <translation>При макс.
токе / частоте,
м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="154"/>
        <source>At min
current, </source>
        <translation>При мин.
токе, </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="155"/>
        <source>At max
current, </source>
        <translation>При макс.
токе, </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="165"/>
        <source>Min,
kgf/sm2</source>
        <translation>Мин.,
кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorcolumns.cpp" line="166"/>
        <source>Max,
kgf/sm2</source>
        <translation>Макс.,
кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/editors/editordevices.cpp" line="86"/>
        <location filename="../../src/editors/editorsubsyst.cpp" line="64"/>
        <source>&quot;ESC&quot; to close drop down list</source>
        <translation>&quot;ESC&quot; - закрыть выпадающий список</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="31"/>
        <source>Parameter f</source>
        <translation>Параметр f</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="33"/>
        <source>Parameter t</source>
        <translation>Параметр t</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="35"/>
        <source>Parameter p</source>
        <translation>Параметр p</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="37"/>
        <source>Parameter g</source>
        <translation>Параметр g</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="39"/>
        <source>Parameter q</source>
        <translation>Параметр q</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="257"/>
        <source> is being contained in folowing systems:
</source>
        <translation> входит в следующие подсистемы:
</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="260"/>
        <source>Remove parameter from all systems first</source>
        <translation>Сначала удалите параметр из всех подсистем</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="265"/>
        <source> is used by the parameters:
</source>
        <translation> используется параметрами:
</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="269"/>
        <source>Change their formulas or sources first</source>
        <translation>Сначала измените их формулы или источники</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="271"/>
        <location filename="../../src/editors/editorrows.cpp" line="576"/>
        <location filename="../../src/editors/editorrows.cpp" line="823"/>
        <location filename="../../src/editors/editorrows.cpp" line="919"/>
        <location filename="../../src/editors/editorstore.cpp" line="236"/>
        <location filename="../../src/editors/editorstore.cpp" line="252"/>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="613"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="382"/>
        <location filename="../../src/editors/editorrows.cpp" line="879"/>
        <source>Iput constant value</source>
        <translation>Ввод значения константы</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="382"/>
        <source>Input constant</source>
        <translation>Введите константу</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="565"/>
        <source>Not filled &quot;Volumes&quot;, &quot;Temperatures&quot; or &quot;Pressures&quot; tables.You can`t choose f(v,t,p) until you complete indicated tables</source>
        <translation>Не заполнены таблицы «Объёмы», «Температуры» или «Давления». Нельзя выбрать f(v,t,p), пока эти таблицы не заполнены</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="569"/>
        <source>You can`t choose f(v,t,p) in first row</source>
        <translation>Нельзя выбрать f(v,t,p) в первой строке</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="572"/>
        <source>Not filled &quot;Temperatures&quot; or &quot;Pressures&quot; tables. You can`t choose f(dP,p,t) until you complete indicated tables</source>
        <translation>Не заполнены таблицы «Температуры» или «Давления». Нельзя выбрать f(dP,p,t), пока эти таблицы не заполнены</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="621"/>
        <source>not selected</source>
        <translation>не выбрано</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="691"/>
        <source>Not selected</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="706"/>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="735"/>
        <source>Input the formula</source>
        <translation>Введите формулу</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="782"/>
        <source>Pulse</source>
        <translation>Импульсные</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="784"/>
        <source>Resistance</source>
        <translation>Резистивные</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="785"/>
        <source>Current</source>
        <translation>Токовые</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="787"/>
        <source> sensor for selected input </source>
        <translation> датчики: датчик для выбранного входа </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="788"/>
        <location filename="../../src/editors/editorrows.cpp" line="798"/>
        <location filename="../../src/editors/editorrows.cpp" line="808"/>
        <source>is not entered.</source>
        <translation>не введён.</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="789"/>
        <source>Write correct information in &quot;</source>
        <translation>Введите верные данные в таблицу &quot;</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="790"/>
        <source> sensors&quot; table in &quot;Devices&quot; tab</source>
        <translation> датчики&quot; на вкладке &quot;Датчики&quot;</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="797"/>
        <source>Pressuremeter for selected input </source>
        <translation>Датчик давления для выбранного входа </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="800"/>
        <source>Write correct information in Pressuremeter table in &quot;Devices&quot; tab</source>
        <translation>Введите верные данные в таблицу датчиков давления на вкладке &quot;Датчики&quot;</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="807"/>
        <source>Termometer for selected input </source>
        <translation>Термопреобразователь для выбранного входа </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="810"/>
        <source>Write correct information in termometer table in &quot;Devices&quot; tab</source>
        <translation>Введите верные данные в таблицу термопреобразователей на вкладке &quot;Датчики&quot;</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="871"/>
        <source>Replace
</source>
        <translation>Замена
</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="874"/>
        <source>Input constant of replace</source>
        <translation>Введите константу замены</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="876"/>
        <source>in range [0..26]</source>
        <translation>в диапазоне [0..26]</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorrows.cpp" line="920"/>
        <source>The formula of the summ for mass calculating with &quot;Replace&quot; emergency proccessing must consist of one addon with sign plus and one addon with sign minus</source>
        <translation>Формула суммы для расчёта массы при обработке НС «Замена» должна состоять из одного слагаемого со знаком плюс и одного слагаемого со знаком минус</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="237"/>
        <source>Parameter </source>
        <translation>Параметр </translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="238"/>
        <source> is calculated in formula &quot;Summ/Dif&quot; or &quot;Avg&quot; or if he is addendum should had been consist in any subsystem
Save proccess is broken</source>
        <translation> вычисляется по формуле «Сумма/разн.» или «Среднее» либо является слагаемым и должен входить в какую-либо подсистему
Сохранение прервано</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="253"/>
        <source>One or more input device not configured for selected physical input.
</source>
        <translation>Для одного или нескольких выбранных физических входов не настроен датчик.
</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="254"/>
        <source>Continue save configuration?</source>
        <translation>Продолжить сохранение конфигурации?</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="282"/>
        <location filename="../../src/editors/editorsubsyst.cpp" line="92"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="283"/>
        <source>The configuration has not been stored in the data base:</source>
        <translation>Конфигурация не сохранена в базе данных:</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorstore.cpp" line="291"/>
        <source>Data has been not saved in db</source>
        <translation>Данные не сохранены в базе данных</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="601"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="605"/>
        <source>Select a color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="613"/>
        <source>bLockParamInArch=</source>
        <translation>bLockParamInArch=</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="627"/>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../../src/editors/qmanualconfigbase.cpp" line="627"/>
        <source>Close window and save data to data base?</source>
        <translation>Закрыть окно и сохранить данные в базе данных?</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="18"/>
        <source>sum/dif</source>
        <translation>сум/разн</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="19"/>
        <source>avg</source>
        <translation>ср</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="20"/>
        <source>Tcs</source>
        <translation>Тхи</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="21"/>
        <source>Pcs</source>
        <translation>Рхи</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="22"/>
        <source>f(dP,P,t)</source>
        <translation>f(dP,P,t)</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="23"/>
        <source>f(v,t,p)</source>
        <translation>f(v,t,p)</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="24"/>
        <source>fv(dP,P,t)</source>
        <translation>fv(dP,P,t)</translation>
    </message>
    <message>
        <location filename="../../src/rules/editorlogic.cpp" line="127"/>
        <source>sum</source>
        <translation>сум</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="65"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="65"/>
        <source>Heating</source>
        <translation>Отопление</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="65"/>
        <source>HWS</source>
        <translation>ГВС</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="65"/>
        <source>CWS</source>
        <translation>ХВС</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="65"/>
        <source>Airing</source>
        <translation>Вентиляция</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="66"/>
        <source>HS</source>
        <translation>ТС</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="66"/>
        <source>Elect</source>
        <translation>Электр</translation>
    </message>
    <message>
        <location filename="../../src/editors/editorsubsyst.cpp" line="92"/>
        <source>Select any of subsyst</source>
        <translation>Выберите подсистему</translation>
    </message>
</context>
</TS>
