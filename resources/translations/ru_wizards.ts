<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/app/mainwindow_wizards.cpp" line="33"/>
        <source>Resources chosen: %1</source>
        <translation>Выбраны ресурсы: %1</translation>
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
        <location filename="../../src/wizards/qmasterbase.cpp" line="97"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="110"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="177"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="277"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="361"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="369"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="97"/>
        <source>Choose a device type</source>
        <translation>Выберите исполнение прибора</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="110"/>
        <source>No resource is chosen. Choose a resource to add.</source>
        <translation>Не выбран ни один ресурс. Выберите ресурс.</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="144"/>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="144"/>
        <source>Quit from master?</source>
        <translation>Выйти из мастера?</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="178"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="362"/>
        <source>You can not to add new resource - used V channels count </source>
        <translation>Нельзя добавить ресурс - занято каналов V: </translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="179"/>
        <location filename="../../src/wizards/qmasterbase.cpp" line="363"/>
        <source>avaliable V channels count</source>
        <translation>доступно каналов V:</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="278"/>
        <source>Not enought  memory to write</source>
        <translation>Недостаточно памяти для записи</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="279"/>
        <source>parameters</source>
        <translation>параметров</translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="370"/>
        <source>You can not to add new resource - used T channels count </source>
        <translation>Нельзя добавить ресурс - занято каналов T: </translation>
    </message>
    <message>
        <location filename="../../src/wizards/qmasterbase.cpp" line="371"/>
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
        <location filename="../../src/images/resourcerules.cpp" line="123"/>
        <source>Opened scheme with 3 flowmeters</source>
        <translation>Открытая схема с 3 расходомерами</translation>
    </message>
    <message>
        <location filename="../../src/images/resourcerules.cpp" line="127"/>
        <source>Closed scheme with 2 flowmeters,
heat energy calculating
on feed flow pipe</source>
        <translation>Закрытая схема с 2 расходомерами,
расчёт тепловой энергии
по подающему трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/images/resourcerules.cpp" line="132"/>
        <source>Closed scheme with 2 flowmeters,
heat energy calculating
on return flow  pipe</source>
        <translation>Закрытая схема с 2 расходомерами,
расчёт тепловой энергии
по обратному трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/images/resourcerules.cpp" line="138"/>
        <source>Closed scheme with 1 flowmeter,
heat energy calculating
on feed flow  pipe</source>
        <translation>Закрытая схема с 1 расходомером,
расчёт тепловой энергии
по подающему трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/images/resourcerules.cpp" line="143"/>
        <source>Closed scheme with 1 flowmeter,
heat energy calculating
on return flow  pipe</source>
        <translation>Закрытая схема с 1 расходомером,
расчёт тепловой энергии
по обратному трубопроводу</translation>
    </message>
    <message>
        <location filename="../../src/images/resourcerules.cpp" line="149"/>
        <source>Opened scheme with 2 flowmeters,
heat energy calculating as difference
energies feed and return pipes</source>
        <translation>Открытая схема с 2 расходомерами,
тепловая энергия как разность
энергий подающего и обратного трубопроводов</translation>
    </message>
    <message>
        <location filename="../../src/images/resourcerules.cpp" line="182"/>
        <source>HWS whith control
consumtion heat energy</source>
        <translation>ГВС с контролем
потребления тепловой энергии</translation>
    </message>
    <message>
        <location filename="../../src/images/resourcerules.cpp" line="197"/>
        <source>HWS whithout control
consumtion heat energy</source>
        <translation>ГВС без контроля
потребления тепловой энергии</translation>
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
