<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/app/mainwindow_wizards.cpp" line="33"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_wizards.cpp" line="35"/>
        <source>A device configuration is prepared according with marked resources.
Input primary devices parameters and save the configuration.</source>
        <translation>Конфигурация прибора подготовлена по отмеченным ресурсам.
Введите параметры первичных преобразователей и сохраните конфигурацию.</translation>
    </message>
</context>
<context>
    <name>QMaster</name>
    <message>
        <location filename="../../src/wizards/qmaster.ui" line="6"/>
        <source>Dialog</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmaster.ui" line="16"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmaster.ui" line="22"/>
        <source>This master will help you to configure Velor742
(interface ver.1.1 and higher)</source>
        <translation>Этот мастер поможет настроить Velor742
(интерфейс версии 1.1 и выше)</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmaster.ui" line="45"/>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmaster.ui" line="59"/>
        <source>Choose a device type:</source>
        <translation>Выберите исполнение прибора:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmaster.ui" line="87"/>
        <source>Close master</source>
        <translation>Закрыть мастер</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmaster.cpp" line="11"/>
        <source>Velor742 configuration master</source>
        <translation>Мастер конфигурации Velor742</translation>
    </message>
</context>
<context>
    <name>QMasterBase</name>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="92"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="105"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="172"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="267"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="351"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="359"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="92"/>
        <source>Choose a device type</source>
        <translation>Выберите исполнение прибора</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="105"/>
        <source>No resource is chosen. Choose a resource to add.</source>
        <translation>Не выбран ни один ресурс. Выберите ресурс.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="139"/>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="139"/>
        <source>Quit from master?</source>
        <translation>Выйти из мастера?</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="173"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="352"/>
        <source>You can not to add new resource - used V channels count </source>
        <translation>Нельзя добавить ресурс - занято каналов V: </translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="174"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="353"/>
        <source>avaliable V channels count</source>
        <translation>доступно каналов V:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="268"/>
        <source>Not enought  memory to write</source>
        <translation>Недостаточно памяти для записи</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="269"/>
        <source>parameters</source>
        <translation>параметров</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="360"/>
        <source>You can not to add new resource - used T channels count </source>
        <translation>Нельзя добавить ресурс - занято каналов T: </translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="361"/>
        <source>avaliable T channels count</source>
        <translation>доступно каналов T:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="141"/>
        <source>Resource added.
Add new resource?</source>
        <translation>Ресурс добавлен.
Добавить новый ресурс?</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="142"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="145"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="154"/>
        <source>Request continue</source>
        <translation>Продолжение</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="173"/>
        <source>Which resource to add:</source>
        <translation>Какой ресурс добавить:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="174"/>
        <source>Heating1</source>
        <comment>Need full text</comment>
        <translation>Отопление</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="177"/>
        <source>Heat water supply (HWS)</source>
        <translation>Горячее водоснабжение (ГВС)</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="178"/>
        <source>Cold water supply (CWS)</source>
        <translation>Холодное водоснабжение (ХВС)</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="179"/>
        <source>Power</source>
        <comment>Need full text</comment>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="189"/>
        <source>Do not add new resource</source>
        <translation>Больше не добавлять ресурсы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="209"/>
        <source>Request resource</source>
        <translation>Выбор ресурса</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="262"/>
        <source>Heat water supply:</source>
        <translation>Горячее водоснабжение:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="263"/>
        <location filename="../../src/wizards/qmasterpages.cpp" line="300"/>
        <source>cs</source>
        <comment>Cold source</comment>
        <translation>хи</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="263"/>
        <location filename="../../src/wizards/qmasterpages.cpp" line="300"/>
        <source>hws</source>
        <comment>heat water supply</comment>
        <translation>гвс</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="266"/>
        <location filename="../../src/wizards/qmasterpages.cpp" line="308"/>
        <source>Add Vmin, Vmax</source>
        <translation>Добавить Vmin, Vmax</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="268"/>
        <location filename="../../src/wizards/qmasterpages.cpp" line="311"/>
        <source>Add Qmin, Qmax</source>
        <translation>Добавить Qmin, Qmax</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="270"/>
        <location filename="../../src/wizards/qmasterpages.cpp" line="335"/>
        <source>For all
subsystems</source>
        <translation>Для всех
подсистем</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="288"/>
        <source>HWS config</source>
        <translation>Настройка ГВС</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="299"/>
        <source>Heating:</source>
        <translation>Отопление:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="303"/>
        <source>Control MASS difference</source>
        <translation>Контроль разности масс</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="305"/>
        <source>Control TEMP difference</source>
        <translation>Контроль разности температур</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="309"/>
        <source>Min &amp; max hourly consumption of volume</source>
        <translation>Минимальный и максимальный часовой расход объёма</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="312"/>
        <source>Heat energy in period when consumption of water were less or greater of normalized value for flowmeter</source>
        <translation>Тепловая энергия за время, когда расход воды был меньше или больше нормированного для расходомера</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="334"/>
        <source>For all
heating subsystems</source>
        <translation>Для всех
систем отопления</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterpages.cpp" line="355"/>
        <source>Heating config</source>
        <translation>Настройка отопления</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="123"/>
        <source>Opened scheme with 3 flowmeters</source>
        <translation>Открытая схема с 3 расходомерами</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="127"/>
        <source>Closed scheme with 2 flowmeters,
heat energy calculating
on feed flow pipe</source>
        <translation>Закрытая схема с 2 расходомерами,
расчёт тепловой энергии
по подающему трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="132"/>
        <source>Closed scheme with 2 flowmeters,
heat energy calculating
on return flow  pipe</source>
        <translation>Закрытая схема с 2 расходомерами,
расчёт тепловой энергии
по обратному трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="138"/>
        <source>Closed scheme with 1 flowmeter,
heat energy calculating
on feed flow  pipe</source>
        <translation>Закрытая схема с 1 расходомером,
расчёт тепловой энергии
по подающему трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="143"/>
        <source>Closed scheme with 1 flowmeter,
heat energy calculating
on return flow  pipe</source>
        <translation>Закрытая схема с 1 расходомером,
расчёт тепловой энергии
по обратному трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="149"/>
        <source>Opened scheme with 2 flowmeters,
heat energy calculating as difference
energies feed and return pipes</source>
        <translation>Открытая схема с 2 расходомерами,
тепловая энергия как разность
энергий подающего и обратного трубопроводов</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="182"/>
        <source>HWS whith control
consumtion heat energy</source>
        <translation>ГВС с контролем
потребления тепловой энергии</translation>
    </message>
    <message>
        <location filename="../../src/rules/resourcerules.cpp" line="197"/>
        <source>HWS whithout control
consumtion heat energy</source>
        <translation>ГВС без контроля
потребления тепловой энергии</translation>
    </message>
</context>
<context>
    <name>QMasterTable</name>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="20"/>
        <source>Dialog</source>
        <translation>Мастер таблиц</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="39"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="62"/>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="86"/>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="100"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="118"/>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="132"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="152"/>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="176"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="190"/>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="193"/>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="211"/>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="242"/>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="285"/>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="339"/>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="366"/>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="389"/>
        <location filename="../../src/wizards/qmastertable.ui" line="433"/>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="410"/>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="461"/>
        <location filename="../../src/wizards/qmastertable.ui" line="504"/>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="553"/>
        <location filename="../../src/wizards/qmastertable.ui" line="577"/>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="617"/>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="638"/>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="655"/>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="675"/>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="692"/>
        <source>Pressuses</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="713"/>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="740"/>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="760"/>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="800"/>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="853"/>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="905"/>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="1004"/>
        <source>Accept and save configuration</source>
        <translation>Принять и сохранить конфигурацию</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.ui" line="1039"/>
        <source>Close configuration</source>
        <translation>Закрыть конфигурацию</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertable.cpp" line="9"/>
        <source>Tables Velor742 configuration master</source>
        <translation>Мастер таблиц конфигурации Velor742</translation>
    </message>
</context>
<context>
    <name>QMasterTableBase</name>
    <message>
        <location filename="../../src/wizards/mastertablerows.cpp" line="185"/>
        <source>cs</source>
        <comment>Cold source</comment>
        <translation>хи</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablerows.cpp" line="371"/>
        <source>Iput constant value</source>
        <translation>Ввод значения константы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablerows.cpp" line="372"/>
        <source>Input constant of replace</source>
        <translation>Введите константу замены</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablerows.cpp" line="373"/>
        <source>in range [0..26]</source>
        <translation>в диапазоне [0..26]</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="37"/>
        <source>Name MCS</source>
        <translation>Имя ИПР</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="38"/>
        <source>DU</source>
        <translation>Ду</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="39"/>
        <source>Nom. cons.,
m3/h</source>
        <comment>Nominal consumption</comment>
        <translation>Ном. расход,
м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="40"/>
        <source>Fmin
MCS, m3/h</source>
        <translation>Fmin
ИПР, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="41"/>
        <source>Fmax
MCS, m3/h</source>
        <translation>Fmax
ИПР, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="42"/>
        <source>Start mark
of ES, m3/h</source>
        <translation>Нижняя уставка
НС, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="43"/>
        <source>End mark
of ES, m3/h</source>
        <translation>Верхняя уставка
НС, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="44"/>
        <source>Pulse weight,
l/pulse (pulse/kW*h)</source>
        <translation>Вес импульса,
л/имп (имп/кВт*ч)</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="45"/>
        <source>Power
control</source>
        <translation>Контроль
питания</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="46"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="60"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="73"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="149"/>
        <source>Serial
number</source>
        <translation>Заводской
номер</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="47"/>
        <source>Date Checking
MCS</source>
        <translation>Дата поверки
ИПР</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="48"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="62"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="75"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="151"/>
        <source>Subsystem</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="52"/>
        <source>Name MCT</source>
        <translation>Имя ИПТ</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="53"/>
        <source>NSC</source>
        <translation>НСХ</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="54"/>
        <source>Min MCT</source>
        <translation>Min ИПТ</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="55"/>
        <source>Max MCT</source>
        <translation>Max ИПТ</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="56"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="145"/>
        <source>Start mark
of ES</source>
        <translation>Нижняя уставка
НС</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="57"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="146"/>
        <source>End mark
of ES</source>
        <translation>Верхняя уставка
НС</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="58"/>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="59"/>
        <source>Ldip</source>
        <translation>Lпогр</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="61"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="74"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="150"/>
        <source>Date Checking</source>
        <translation>Дата поверки</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="66"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="142"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="67"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="143"/>
        <source>Limits of
measurement, mA</source>
        <translation>Пределы
измерения, мА</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="68"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="144"/>
        <source>emergency
situation</source>
        <translation>нештатная
ситуация</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="69"/>
        <source>Start mark
of ES, kgf/cm2</source>
        <translation>Нижняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="70"/>
        <source>End mark
of ES, kgf/cm2</source>
        <translation>Верхняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="71"/>
        <source>Pmin current
kgf/cm2</source>
        <translation>P при Imin
кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="72"/>
        <source>Pmax current
kgf/cm2</source>
        <translation>P при Imax
кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="139"/>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="141"/>
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="147"/>
        <source>Pmin current</source>
        <translation>P при Imin</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="148"/>
        <source>Pmax current</source>
        <translation>P при Imax</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="232"/>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="234"/>
        <source>Quit without saving configuration?</source>
        <translation>Выйти без сохранения конфигурации?</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablereopen.cpp" line="34"/>
        <location filename="../../src/wizards/mastertablestore.cpp" line="24"/>
        <location filename="../../src/wizards/mastertablestore.cpp" line="31"/>
        <location filename="../../src/wizards/mastertablestore.cpp" line="52"/>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="269"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablereopen.cpp" line="35"/>
        <source>The tables of scheme %1 do not fit a configuration of this device: the configuration can not be opened in the table wizard.</source>
        <translation>Таблицы схемы %1 не помещаются в конфигурацию этого прибора: конфигурацию нельзя открыть в мастере таблиц.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablereopen.cpp" line="77"/>
        <source>The configuration names a unit this program does not know; the first unit of its list is shown instead.</source>
        <translation>В конфигурации указана неизвестная программе единица измерения; вместо неё показана первая единица списка.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="298"/>
        <source>Heating</source>
        <translation>Отопление</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="298"/>
        <source>HWS</source>
        <translation>ГВС</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="298"/>
        <source>CWS</source>
        <translation>ХВС</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="299"/>
        <source>Power</source>
        <translation>Электр</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="344"/>
        <source>The resources make %1 subsystems; a configuration holds at most %2.</source>
        <translation>Ресурсы образуют %1 подсистем; конфигурация вмещает не более %2.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablestore.cpp" line="32"/>
        <location filename="../../src/wizards/mastertablestore.cpp" line="119"/>
        <source>The configuration can not be stored.</source>
        <translation>Конфигурацию нельзя сохранить.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablestore.cpp" line="33"/>
        <source>The archived parameters of the subsystems take %1 entries; the list holds %2.</source>
        <translation>Архивируемые параметры подсистем занимают %1 позиций; список вмещает %2.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablestore.cpp" line="53"/>
        <source>The configuration has not been saved into the data base.</source>
        <translation>Конфигурация не сохранена в базе данных.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="372"/>
        <source>volumes</source>
        <translation>объёмов</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="374"/>
        <source>temperatures</source>
        <translation>температур</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="376"/>
        <source>pressures</source>
        <translation>давлений</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablestore.cpp" line="120"/>
        <source>The tables hold %1 %2; this device&apos;s configuration holds %3.</source>
        <translation>В таблицах %1 %2; конфигурация этого прибора вмещает %3.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="378"/>
        <source>masses</source>
        <translation>масс</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="380"/>
        <source>energies</source>
        <translation>энергий</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="351"/>
        <source>The resources need %1 %2; a configuration holds at most %3.</source>
        <translation>Ресурсам нужно %1 %2; конфигурация вмещает не более %3.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="382"/>
        <source>flowmeters</source>
        <translation>расходомеров</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="384"/>
        <source>thermometers</source>
        <translation>термометров</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="386"/>
        <source>pressure meters</source>
        <translation>датчиков давления</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="352"/>
        <source>The resources need %1 %2; this device&apos;s configuration holds %3.</source>
        <translation>Ресурсам нужно %1 %2; конфигурация этого прибора вмещает %3.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="358"/>
        <source>The archived parameters of the resources take %1 entries; the list holds %2.</source>
        <translation>Архивируемые параметры ресурсов занимают %1 позиций; список вмещает %2.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablebase.cpp" line="365"/>
        <source>The configuration can not be generated.</source>
        <translation>Конфигурацию сформировать нельзя.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertabledevices.cpp" line="141"/>
        <source>&quot;ESC&quot; to close drop down list</source>
        <translation>&quot;ESC&quot; - закрыть выпадающий список</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertabledevices.cpp" line="206"/>
        <location filename="../../src/wizards/mastertablekeys.cpp" line="43"/>
        <location filename="../../src/wizards/mastertablekeys.cpp" line="46"/>
        <location filename="../../src/wizards/mastertablereopen.cpp" line="76"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertabledevices.cpp" line="208"/>
        <source>You can`t choose phisical pressuremeter, becouse heatmeter haven`t phisical inputs for it</source>
        <translation>Нельзя выбрать физический преобразователь давления: у тепловычислителя нет для него физических входов</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertabledevices.cpp" line="224"/>
        <source>Get a const</source>
        <translation>Ввод константы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertabledevices.cpp" line="224"/>
        <source>Input a constant</source>
        <translation>Введите константу</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablekeys.cpp" line="28"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablekeys.cpp" line="32"/>
        <source>Select a color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <location filename="../../src/wizards/mastertablekeys.cpp" line="43"/>
        <source>bLockParamInArch=</source>
        <translation>bLockParamInArch=</translation>
    </message>
</context>
<context>
    <name>QMasterTableV741</name>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="20"/>
        <source>Dialog</source>
        <translation>Мастер таблиц</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="39"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="62"/>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="86"/>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="100"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="118"/>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="132"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="152"/>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="176"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="190"/>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="193"/>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="211"/>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="242"/>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="285"/>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="339"/>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="366"/>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="389"/>
        <location filename="../../src/wizards/qmastertablev741.ui" line="433"/>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="410"/>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="461"/>
        <location filename="../../src/wizards/qmastertablev741.ui" line="504"/>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="553"/>
        <location filename="../../src/wizards/qmastertablev741.ui" line="577"/>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="617"/>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="638"/>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="655"/>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="675"/>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="692"/>
        <source>Pressuses</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="713"/>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="740"/>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="760"/>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="800"/>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="853"/>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="905"/>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="1004"/>
        <source>Accept and save configuration</source>
        <translation>Принять и сохранить конфигурацию</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.ui" line="1039"/>
        <source>Close configuration</source>
        <translation>Закрыть конфигурацию</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmastertablev741.cpp" line="9"/>
        <source>Tables Velor741 configuration master</source>
        <translation>Мастер таблиц конфигурации Velor741</translation>
    </message>
</context>
<context>
    <name>QMasterV741</name>
    <message>
        <location filename="../../src/wizards/qmasterv741.ui" line="6"/>
        <source>Dialog</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterv741.ui" line="16"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterv741.ui" line="22"/>
        <source>This master will help you
to configure Velor741</source>
        <translation>Этот мастер поможет
настроить Velor741</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterv741.ui" line="45"/>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterv741.ui" line="59"/>
        <source>Choose a device type:</source>
        <translation>Выберите исполнение прибора:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterv741.ui" line="87"/>
        <source>Close master</source>
        <translation>Закрыть мастер</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterv741.cpp" line="11"/>
        <source>Velor741 configuration master</source>
        <translation>Мастер конфигурации Velor741</translation>
    </message>
</context>
</TS>
