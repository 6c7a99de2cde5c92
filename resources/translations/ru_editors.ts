<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QCodeTables</name>
    <message>
        <source>Summ</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Summ/Diff</source>
        <translation>Сумма/разн.</translation>
    </message>
    <message>
        <source>Pulse in</source>
        <translation>Имп. вход</translation>
    </message>
    <message>
        <source>Elect in</source>
        <translation>Эл. счётчик</translation>
    </message>
    <message>
        <source>Const</source>
        <translation>Константа</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Vmin</source>
        <translation>Vmin</translation>
    </message>
    <message>
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Current in</source>
        <translation>Токовый вход</translation>
    </message>
    <message>
        <source>F_gas(dP,p,t)</source>
        <translation>F_газ(dP,p,t)</translation>
    </message>
    <message>
        <source>F_gas(v,t,p)</source>
        <translation>F_газ(v,t,p)</translation>
    </message>
    <message>
        <source>Over Limit Cons._gas</source>
        <translation>Сверхлимит. расход газа</translation>
    </message>
    <message>
        <source>F_vapor(dP,p,t)</source>
        <translation>F_пар(dP,p,t)</translation>
    </message>
    <message>
        <source>No water</source>
        <translation>Нет воды</translation>
    </message>
    <message>
        <source>NoWater</source>
        <translation>Нет воды</translation>
    </message>
    <message>
        <source>Resist in</source>
        <translation>Вход сопр.</translation>
    </message>
    <message>
        <source>Tcs</source>
        <translation>Тхи</translation>
    </message>
    <message>
        <source>Phis in</source>
        <translation>Физ. вход</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Рхи</translation>
    </message>
    <message>
        <source>Range
extension</source>
        <translation>Расширение
диапазона</translation>
    </message>
    <message>
        <source>F(dP,P,t) vapor</source>
        <translation>F(dP,P,t) пар</translation>
    </message>
    <message>
        <source>F(v,t,p) vapor</source>
        <translation>F(v,t,p) пар</translation>
    </message>
    <message>
        <source>Qmin</source>
        <translation>Qmin</translation>
    </message>
    <message>
        <source>Qmax</source>
        <translation>Qmax</translation>
    </message>
    <message>
        <source>P</source>
        <translation>П</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>Not processed</source>
        <translation>Не обрабатывается</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Авария</translation>
    </message>
    <message>
        <source>G&lt;-UstBM</source>
        <translation>G&lt;-УстБМ</translation>
    </message>
    <message>
        <source>|G|&gt;UstBM</source>
        <translation>|G|&gt;УстБМ</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Avg by vol</source>
        <translation>Средн. по объёму</translation>
    </message>
    <message>
        <source>Avg by mass</source>
        <translation>Средн. по массе</translation>
    </message>
    <message>
        <source>not processed</source>
        <translation>не обрабатывается</translation>
    </message>
    <message>
        <source>processed</source>
        <translation>обрабатывается</translation>
    </message>
    <message>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <source>GCal</source>
        <translation>Гкал</translation>
    </message>
    <message>
        <source>GJ</source>
        <translation>ГДж</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>МДж</translation>
    </message>
    <message>
        <source>MWh</source>
        <translation>МВт*ч</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт*ч</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Day off</source>
        <translation>Выходной день</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Праздничный день</translation>
    </message>
</context>
<context>
    <name>QManualConfig741</name>
    <message>
        <source>MainWindow</source>
        <translation>Конфигурация Velor741</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	НСХ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100П, 500П&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <source>Velor741 configuration</source>
        <translation>Конфигурация Velor741</translation>
    </message>
    <message>
        <source>Velor741 №</source>
        <translation>Velor741 №</translation>
    </message>
    <message>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
</context>
<context>
    <name>QManualConfig742New</name>
    <message>
        <source>MainWindow</source>
        <translation>Конфигурация Velor742 (новые правила)</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	НСХ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100П, 500П&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <source>Velor742 configuration</source>
        <translation>Конфигурация Velor742</translation>
    </message>
    <message>
        <source>Velor742 (New Rules) №</source>
        <translation>Velor742 (новые правила) №</translation>
    </message>
    <message>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
</context>
<context>
    <name>QManualConfig742Old</name>
    <message>
        <source>MainWindow</source>
        <translation>Конфигурация Velor742 (старые правила)</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	NSC&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100P, 500P&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1.385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; font-weight:600;&quot;&gt;W100	НСХ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,391	100П, 500П&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt;&quot;&gt;1,385	Pt100, Pt500&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <source>Velor742 configuration</source>
        <translation>Конфигурация Velor742</translation>
    </message>
    <message>
        <source>Velor742 (Old Rules) №</source>
        <translation>Velor742 (старые правила) №</translation>
    </message>
    <message>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
</context>
<context>
    <name>QManualConfig743</name>
    <message>
        <source>MainWindow</source>
        <translation>Конфигурация Velor743</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Pulses sensors</source>
        <translation>Импульсные датчики</translation>
    </message>
    <message>
        <source>Resistance sensors</source>
        <translation>Резистивные датчики</translation>
    </message>
    <message>
        <source>Current sensors</source>
        <translation>Токовые датчики</translation>
    </message>
    <message>
        <source>Parameters of subsystems</source>
        <translation>Параметры подсистем</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Объёмы</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <source>Add parameter volume</source>
        <translation>Добавить параметр объёма</translation>
    </message>
    <message>
        <source>Remove parameter volume</source>
        <translation>Удалить параметр объёма</translation>
    </message>
    <message>
        <source>Add parameter temperature</source>
        <translation>Добавить параметр температуры</translation>
    </message>
    <message>
        <source>Remove parameter temperature</source>
        <translation>Удалить параметр температуры</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Add parameter pressure</source>
        <translation>Добавить параметр давления</translation>
    </message>
    <message>
        <source>Remove parameter pressure</source>
        <translation>Удалить параметр давления</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Add parameter mass</source>
        <translation>Добавить параметр массы</translation>
    </message>
    <message>
        <source>Remove parameter mass</source>
        <translation>Удалить параметр массы</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Add parameter energy</source>
        <translation>Добавить параметр энергии</translation>
    </message>
    <message>
        <source>Remove parameter energy</source>
        <translation>Удалить параметр энергии</translation>
    </message>
    <message>
        <source>Common parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Code`s pattern:</source>
        <translation>Код шаблона:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Name`s pattern:</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>99999999</source>
        <translation>99999999</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Rendition: </source>
        <translation>Исполнение: </translation>
    </message>
    <message>
        <source>6V6T6P</source>
        <translation>6V6T6P</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Прибор Velor742</source>
        <translation>Прибор Velor742</translation>
    </message>
    <message>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
    </message>
    <message>
        <source>Add subsystem</source>
        <translation>Добавить подсистему</translation>
    </message>
    <message>
        <source>Remove subsystem</source>
        <translation>Удалить подсистему</translation>
    </message>
    <message>
        <source>Edit selected subsystem</source>
        <translation>Изменить выбранную подсистему</translation>
    </message>
    <message>
        <source>Parameters of the cold source</source>
        <translation>Параметры источника холодной воды</translation>
    </message>
    <message>
        <source>Begin heting period</source>
        <translation>Начало отопительного периода</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
    </message>
    <message>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
    </message>
    <message>
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <source>Date period report</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <source>Time`s seasons</source>
        <translation>Сезоны времени</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включены</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <source>Electrical Energy</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Appendix papameters</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Add new bank of appendix parameters</source>
        <translation>Добавить группу дополнительных параметров</translation>
    </message>
    <message>
        <source>Remove current bank of appendix parameters</source>
        <translation>Удалить текущую группу дополнительных параметров</translation>
    </message>
    <message>
        <source>Patm </source>
        <translation>Pатм </translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source> kg*f/sm2</source>
        <translation> кгс/см2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Size monitor</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>for big monitor</source>
        <translation>для большого экрана</translation>
    </message>
    <message>
        <source>for small monitor</source>
        <translation>для малого экрана</translation>
    </message>
    <message>
        <source>Velor743 configuration</source>
        <translation>Конфигурация Velor743</translation>
    </message>
    <message>
        <source>Velor743 </source>
        <translation>Velor743 </translation>
    </message>
    <message>
        <source> configuration</source>
        <translation> — конфигурация</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Pressure p%1 is a range extension, which a 743 configuration has no code for.
Choose another type of source for it before storing.</source>
        <translation>Давление p%1 задано как расширение диапазона, для которого в конфигурации 743 нет кода.
Перед сохранением выберите для него другой тип источника.</translation>
    </message>
    <message>
        <source>Enter the atmospheric pressure &quot;Patm&quot; on the page &quot;Appendix papameters&quot; before storing.</source>
        <translation>Перед сохранением введите атмосферное давление «Pатм» на странице «Дополнительные параметры».</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Bank%1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Bank %1 is used by the parameters:
</source>
        <translation>Группу %1 используют параметры:
</translation>
    </message>
    <message>
        <source>Choose another bank for them first</source>
        <translation>Сначала выберите для них другую группу</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Calculation type</source>
        <translation>Тип расчёта</translation>
    </message>
    <message>
        <source>Method for calculating the coefficient of compressibility</source>
        <translation>Метод расчёта коэффициента сжимаемости</translation>
    </message>
    <message>
        <source>Gas density at standard conditions of</source>
        <translation>Плотность газа при стандартных условиях от</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>kg/m3, kg/m3</source>
        <translation>кг/м3, кг/м3</translation>
    </message>
    <message>
        <source>Nitrogen content</source>
        <translation>Содержание азота</translation>
    </message>
    <message>
        <source>The carbon dioxide content</source>
        <translation>Содержание диоксида углерода</translation>
    </message>
    <message>
        <source>Limit value of the current volume of gas reduced to standard conditions</source>
        <translation>Предельное значение текущего объёма газа, приведённого к стандартным условиям</translation>
    </message>
    <message>
        <source>Calculate algorithm</source>
        <translation>Алгоритм расчёта</translation>
    </message>
    <message>
        <source>Processing
emergency situation</source>
        <translation>Обработка
нештатной ситуации</translation>
    </message>
    <message>
        <source>Min value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Max value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Vapor humidity</source>
        <translation>Влажность пара</translation>
    </message>
    <message>
        <source>Cutoff creep by the differential pressure sensor used in this flow</source>
        <translation>Отсечка самохода по датчику перепада давления этого расхода</translation>
    </message>
    <message>
        <source>The inner diameter of the pipe at 20</source>
        <translation>Внутренний диаметр трубопровода при 20</translation>
    </message>
    <message>
        <source>Code of piping material</source>
        <translation>Код материала трубопровода</translation>
    </message>
    <message>
        <source>The diameter of the orifice at 20</source>
        <translation>Диаметр отверстия диафрагмы при 20</translation>
    </message>
    <message>
        <source>Material code orifice</source>
        <translation>Код материала диафрагмы</translation>
    </message>
    <message>
        <source>Roughness conduit, mm</source>
        <translation>Шероховатость трубопровода, мм</translation>
    </message>
    <message>
        <source>Verification period orifice</source>
        <translation>Межповерочный интервал диафрагмы</translation>
    </message>
    <message>
        <source>The initial radius of curvature of the leading edge of the primary device, mm</source>
        <translation>Начальный радиус закругления входной кромки сужающего устройства, мм</translation>
    </message>
    <message>
        <source>The method of picking pressure</source>
        <translation>Способ отбора давления</translation>
    </message>
    <message>
        <source>Vgas std vtp</source>
        <translation>Объём газа (ст. у.) по V,t,P</translation>
    </message>
    <message>
        <source>Saturated/superheated
vapor at vtp</source>
        <translation>Насыщенный/перегретый
пар по V,t,P</translation>
    </message>
    <message>
        <source>Vgas std at dP on
narrowing device</source>
        <translation>Объём газа (ст. у.) по dP
на сужающем устройстве</translation>
    </message>
    <message>
        <source>Vapor at dP on
narrowing device</source>
        <translation>Пар по dP
на сужающем устройстве</translation>
    </message>
    <message>
        <source>on</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Not processed</source>
        <translation>Не обрабатывается</translation>
    </message>
    <message>
        <source>Alarm if water</source>
        <translation>Авария при воде</translation>
    </message>
    <message>
        <source>Alarm if saturated vapor</source>
        <translation>Авария при насыщенном паре</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Угловой</translation>
    </message>
    <message>
        <source>Three radius</source>
        <translation>Трёхрадиусный</translation>
    </message>
    <message>
        <source>Flanged</source>
        <translation>Фланцевый</translation>
    </message>
    <message>
        <source>L</source>
        <translation>Л</translation>
    </message>
    <message>
        <source>Gerg91</source>
        <translation>Gerg91</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Авария</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>не выбрано</translation>
    </message>
</context>
<context>
    <name>QManualConfigBase</name>
    <message>
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type source</source>
        <translation>Тип источника</translation>
    </message>
    <message>
        <source>  Source  </source>
        <translation>  Источник  </translation>
    </message>
    <message>
        <source>emergency
situation</source>
        <translation>нештатная
ситуация</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>At min current</source>
        <translation>При мин. токе</translation>
    </message>
    <message>
        <source>At max current</source>
        <translation>При макс. токе</translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <source>Start mark
of ES, m3/h</source>
        <translation>Нижняя уставка
НС, м3/ч</translation>
    </message>
    <message>
        <source>End mark
of ES, m3/h</source>
        <translation>Верхняя уставка
НС, м3/ч</translation>
    </message>
    <message>
        <source>Time
averaging</source>
        <translation>Время
усреднения</translation>
    </message>
    <message>
        <source>Start mark
of ES,</source>
        <translation>Нижняя уставка
НС,</translation>
    </message>
    <message>
        <source>End mark
of ES,</source>
        <translation>Верхняя уставка
НС,</translation>
    </message>
    <message>
        <source>Coherence type</source>
        <translation>Тип связи</translation>
    </message>
    <message>
        <source>Ch.
coherence</source>
        <translation>Канал
связи</translation>
    </message>
    <message>
        <source>Start mark
of ES, kgf/sm2</source>
        <translation>Нижняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <source>End mark
of ES,kgf/sm2</source>
        <translation>Верхняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <source>At min current,
kgf/sm2</source>
        <translation>При мин. токе,
кгс/см2</translation>
    </message>
    <message>
        <source>At max current,
kgf/sm2</source>
        <translation>При макс. токе,
кгс/см2</translation>
    </message>
    <message>
        <source>Setpoint MB,
%</source>
        <translation>Уставка БМ,
%</translation>
    </message>
    <message>
        <source>Control type</source>
        <translation>Тип контроля</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Заводской номер</translation>
    </message>
    <message>
        <source> DU </source>
        <translation> Ду </translation>
    </message>
    <message>
        <source>Nominal
consumption</source>
        <translation>Номинальный
расход</translation>
    </message>
    <message>
        <source>Min, m3/h</source>
        <translation>Мин., м3/ч</translation>
    </message>
    <message>
        <source>Max, m3/h</source>
        <translation>Макс., м3/ч</translation>
    </message>
    <message>
        <source>Pulse weight,
l/pulse (pulse/kW*h)</source>
        <translation>Вес импульса,
л/имп (имп/кВт*ч)</translation>
    </message>
    <message>
        <source>Date Checking</source>
        <translation>Дата поверки</translation>
    </message>
    <message>
        <source>Power
control</source>
        <translation>Контроль
питания</translation>
    </message>
    <message>
        <source>Pulse out
number</source>
        <translation>Номер имп.
выхода</translation>
    </message>
    <message>
        <source>NSC</source>
        <translation>НСХ</translation>
    </message>
    <message>
        <source>Min,
°C</source>
        <translation>Мин.,
°C</translation>
    </message>
    <message>
        <source>Max,
°C</source>
        <translation>Макс.,
°C</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Ldip</source>
        <translation>Lпогр</translation>
    </message>
    <message>
        <source>Limits of
measurement, mA</source>
        <translation>Пределы
измерения, мА</translation>
    </message>
    <message>
        <source>Appendix
bank</source>
        <translation>Группа доп.
параметров</translation>
    </message>
    <message>
        <source>Min,
m3/h</source>
        <translation>Мин.,
м3/ч</translation>
    </message>
    <message>
        <source>Max,
m3/h</source>
        <translation>Макс.,
м3/ч</translation>
    </message>
    <message>
        <source>Fmin,
Hz</source>
        <translation>Fmin,
Гц</translation>
    </message>
    <message>
        <source>Fmax,
Hz</source>
        <translation>Fmax,
Гц</translation>
    </message>
    <message>
        <source>At min
current / frequency,
m3/h</source>
        <translation>При мин.
токе / частоте,
м3/ч</translation>
    </message>
    <message>
        <source>At max
current / frequency,
m3/h</source>
        <translation>При макс.
токе / частоте,
м3/ч</translation>
    </message>
    <message>
        <source>At min
current, </source>
        <translation>При мин.
токе, </translation>
    </message>
    <message>
        <source>At max
current, </source>
        <translation>При макс.
токе, </translation>
    </message>
    <message>
        <source>Min,
kgf/sm2</source>
        <translation>Мин.,
кгс/см2</translation>
    </message>
    <message>
        <source>Max,
kgf/sm2</source>
        <translation>Макс.,
кгс/см2</translation>
    </message>
    <message>
        <source>&quot;ESC&quot; to close drop down list</source>
        <translation>&quot;ESC&quot; - закрыть выпадающий список</translation>
    </message>
    <message>
        <source>Parameter f</source>
        <translation>Параметр f</translation>
    </message>
    <message>
        <source>Parameter t</source>
        <translation>Параметр t</translation>
    </message>
    <message>
        <source>Parameter p</source>
        <translation>Параметр p</translation>
    </message>
    <message>
        <source>Parameter g</source>
        <translation>Параметр g</translation>
    </message>
    <message>
        <source>Parameter q</source>
        <translation>Параметр q</translation>
    </message>
    <message>
        <source> is being contained in folowing systems:
</source>
        <translation> входит в следующие подсистемы:
</translation>
    </message>
    <message>
        <source>Remove parameter from all systems first</source>
        <translation>Сначала удалите параметр из всех подсистем</translation>
    </message>
    <message>
        <source> is used by the parameters:
</source>
        <translation> используется параметрами:
</translation>
    </message>
    <message>
        <source>Change their formulas or sources first</source>
        <translation>Сначала измените их формулы или источники</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Iput constant value</source>
        <translation>Ввод значения константы</translation>
    </message>
    <message>
        <source>Input constant</source>
        <translation>Введите константу</translation>
    </message>
    <message>
        <source>Not filled &quot;Volumes&quot;, &quot;Temperatures&quot; or &quot;Pressures&quot; tables.You can`t choose f(v,t,p) until you complete indicated tables</source>
        <translation>Не заполнены таблицы «Объёмы», «Температуры» или «Давления». Нельзя выбрать f(v,t,p), пока эти таблицы не заполнены</translation>
    </message>
    <message>
        <source>You can`t choose f(v,t,p) in first row</source>
        <translation>Нельзя выбрать f(v,t,p) в первой строке</translation>
    </message>
    <message>
        <source>Not filled &quot;Temperatures&quot; or &quot;Pressures&quot; tables. You can`t choose f(dP,p,t) until you complete indicated tables</source>
        <translation>Не заполнены таблицы «Температуры» или «Давления». Нельзя выбрать f(dP,p,t), пока эти таблицы не заполнены</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>не выбрано</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Input the formula</source>
        <translation>Введите формулу</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Импульсные</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Резистивные</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Токовые</translation>
    </message>
    <message>
        <source> sensor for selected input </source>
        <translation> датчики: датчик для выбранного входа </translation>
    </message>
    <message>
        <source>is not entered.</source>
        <translation>не введён.</translation>
    </message>
    <message>
        <source>Write correct information in &quot;</source>
        <translation>Введите верные данные в таблицу &quot;</translation>
    </message>
    <message>
        <source> sensors&quot; table in &quot;Devices&quot; tab</source>
        <translation> датчики&quot; на вкладке &quot;Датчики&quot;</translation>
    </message>
    <message>
        <source>Pressuremeter for selected input </source>
        <translation>Датчик давления для выбранного входа </translation>
    </message>
    <message>
        <source>Write correct information in Pressuremeter table in &quot;Devices&quot; tab</source>
        <translation>Введите верные данные в таблицу датчиков давления на вкладке &quot;Датчики&quot;</translation>
    </message>
    <message>
        <source>Termometer for selected input </source>
        <translation>Термопреобразователь для выбранного входа </translation>
    </message>
    <message>
        <source>Write correct information in termometer table in &quot;Devices&quot; tab</source>
        <translation>Введите верные данные в таблицу термопреобразователей на вкладке &quot;Датчики&quot;</translation>
    </message>
    <message>
        <source>Replace
</source>
        <translation>Замена
</translation>
    </message>
    <message>
        <source>Input constant of replace</source>
        <translation>Введите константу замены</translation>
    </message>
    <message>
        <source>in range [0..26]</source>
        <translation>в диапазоне [0..26]</translation>
    </message>
    <message>
        <source>The formula of the summ for mass calculating with &quot;Replace&quot; emergency proccessing must consist of one addon with sign plus and one addon with sign minus</source>
        <translation>Формула суммы для расчёта массы при обработке НС «Замена» должна состоять из одного слагаемого со знаком плюс и одного слагаемого со знаком минус</translation>
    </message>
    <message>
        <source>Parameter </source>
        <translation>Параметр </translation>
    </message>
    <message>
        <source> is calculated in formula &quot;Summ/Dif&quot; or &quot;Avg&quot; or if he is addendum should had been consist in any subsystem
Save proccess is broken</source>
        <translation> вычисляется по формуле «Сумма/разн.» или «Среднее» либо является слагаемым и должен входить в какую-либо подсистему
Сохранение прервано</translation>
    </message>
    <message>
        <source>One or more input device not configured for selected physical input.
</source>
        <translation>Для одного или нескольких выбранных физических входов не настроен датчик.
</translation>
    </message>
    <message>
        <source>Continue save configuration?</source>
        <translation>Продолжить сохранение конфигурации?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The configuration has not been stored in the data base:</source>
        <translation>Конфигурация не сохранена в базе данных:</translation>
    </message>
    <message>
        <source>Data has been not saved in db</source>
        <translation>Данные не сохранены в базе данных</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Select a color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <source>bLockParamInArch=</source>
        <translation>bLockParamInArch=</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Close window and save data to data base?</source>
        <translation>Закрыть окно и сохранить данные в базе данных?</translation>
    </message>
    <message>
        <source>sum/dif</source>
        <translation>сум/разн</translation>
    </message>
    <message>
        <source>avg</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>Tcs</source>
        <translation>Тхи</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Рхи</translation>
    </message>
    <message>
        <source>f(dP,P,t)</source>
        <translation>f(dP,P,t)</translation>
    </message>
    <message>
        <source>f(v,t,p)</source>
        <translation>f(v,t,p)</translation>
    </message>
    <message>
        <source>fv(dP,P,t)</source>
        <translation>fv(dP,P,t)</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>сум</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Отопление</translation>
    </message>
    <message>
        <source>HWS</source>
        <translation>ГВС</translation>
    </message>
    <message>
        <source>CWS</source>
        <translation>ХВС</translation>
    </message>
    <message>
        <source>Airing</source>
        <translation>Вентиляция</translation>
    </message>
    <message>
        <source>HS</source>
        <translation>ТС</translation>
    </message>
    <message>
        <source>Elect</source>
        <translation>Электр</translation>
    </message>
    <message>
        <source>Select any of subsyst</source>
        <translation>Выберите подсистему</translation>
    </message>
    <message>
        <source>Pulses</source>
        <translation>Импульсные</translation>
    </message>
    <message>
        <source>The arrangement of the editor windows (for a small or a big monitor) has not been saved to %1; the next editor window will open in the one saved before</source>
        <translation>Расположение окон редактора (для малого или большого экрана) не сохранено в %1; следующее окно редактора откроется в сохранённом ранее</translation>
    </message>
</context>
</TS>
