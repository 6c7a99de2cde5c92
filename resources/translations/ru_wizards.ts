<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QMaster</name>
    <message>
        <source>Dialog</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This master will help you to configure Velor742
(interface ver.1.1 and higher)</source>
        <translation>Этот мастер поможет настроить Velor742
(интерфейс версии 1.1 и выше)</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Choose a device type:</source>
        <translation>Выберите исполнение прибора:</translation>
    </message>
    <message>
        <source>Close master</source>
        <translation>Закрыть мастер</translation>
    </message>
    <message>
        <source>Velor742 configuration master</source>
        <translation>Мастер конфигурации Velor742</translation>
    </message>
</context>
<context>
    <name>QMasterBase</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Choose a device type</source>
        <translation>Выберите исполнение прибора</translation>
    </message>
    <message>
        <source>No resource is chosen. Choose a resource to add.</source>
        <translation>Не выбран ни один ресурс. Выберите ресурс.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Quit from master?</source>
        <translation>Выйти из мастера?</translation>
    </message>
    <message>
        <source>You can not to add new resource - used V channels count </source>
        <translation>Нельзя добавить ресурс - занято каналов V: </translation>
    </message>
    <message>
        <source>avaliable V channels count</source>
        <translation>доступно каналов V:</translation>
    </message>
    <message>
        <source>Not enought  memory to write</source>
        <translation>Недостаточно памяти для записи</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>параметров</translation>
    </message>
    <message>
        <source>You can not to add new resource - used T channels count </source>
        <translation>Нельзя добавить ресурс - занято каналов T: </translation>
    </message>
    <message>
        <source>avaliable T channels count</source>
        <translation>доступно каналов T:</translation>
    </message>
    <message>
        <source>Resource added.
Add new resource?</source>
        <translation>Ресурс добавлен.
Добавить новый ресурс?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Request continue</source>
        <translation>Продолжение</translation>
    </message>
    <message>
        <source>Which resource to add:</source>
        <translation>Какой ресурс добавить:</translation>
    </message>
    <message>
        <source>Heating1</source>
        <comment>Need full text</comment>
        <translation>Отопление</translation>
    </message>
    <message>
        <source>Heat water supply (HWS)</source>
        <translation>Горячее водоснабжение (ГВС)</translation>
    </message>
    <message>
        <source>Cold water supply (CWS)</source>
        <translation>Холодное водоснабжение (ХВС)</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>Need full text</comment>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <source>Do not add new resource</source>
        <translation>Больше не добавлять ресурсы</translation>
    </message>
    <message>
        <source>Request resource</source>
        <translation>Выбор ресурса</translation>
    </message>
    <message>
        <source>Heat water supply:</source>
        <translation>Горячее водоснабжение:</translation>
    </message>
    <message>
        <source>cs</source>
        <comment>Cold source</comment>
        <translation>хи</translation>
    </message>
    <message>
        <source>hws</source>
        <comment>heat water supply</comment>
        <translation>гвс</translation>
    </message>
    <message>
        <source>Add Vmin, Vmax</source>
        <translation>Добавить Vmin, Vmax</translation>
    </message>
    <message>
        <source>Add Qmin, Qmax</source>
        <translation>Добавить Qmin, Qmax</translation>
    </message>
    <message>
        <source>For all
subsystems</source>
        <translation>Для всех
подсистем</translation>
    </message>
    <message>
        <source>HWS config</source>
        <translation>Настройка ГВС</translation>
    </message>
    <message>
        <source>Heating:</source>
        <translation>Отопление:</translation>
    </message>
    <message>
        <source>Control MASS difference</source>
        <translation>Контроль разности масс</translation>
    </message>
    <message>
        <source>Control TEMP difference</source>
        <translation>Контроль разности температур</translation>
    </message>
    <message>
        <source>Min &amp; max hourly consumption of volume</source>
        <translation>Минимальный и максимальный часовой расход объёма</translation>
    </message>
    <message>
        <source>Heat energy in period when consumption of water were less or greater of normalized value for flowmeter</source>
        <translation>Тепловая энергия за время, когда расход воды был меньше или больше нормированного для расходомера</translation>
    </message>
    <message>
        <source>For all
heating subsystems</source>
        <translation>Для всех
систем отопления</translation>
    </message>
    <message>
        <source>Heating config</source>
        <translation>Настройка отопления</translation>
    </message>
    <message>
        <source>Opened scheme with 3 flowmeters</source>
        <translation>Открытая схема с 3 расходомерами</translation>
    </message>
    <message>
        <source>Closed scheme with 2 flowmeters,
heat energy calculating
on feed flow pipe</source>
        <translation>Закрытая схема с 2 расходомерами,
расчёт тепловой энергии
по подающему трубопроводу</translation>
    </message>
    <message>
        <source>Closed scheme with 2 flowmeters,
heat energy calculating
on return flow  pipe</source>
        <translation>Закрытая схема с 2 расходомерами,
расчёт тепловой энергии
по обратному трубопроводу</translation>
    </message>
    <message>
        <source>Closed scheme with 1 flowmeter,
heat energy calculating
on feed flow  pipe</source>
        <translation>Закрытая схема с 1 расходомером,
расчёт тепловой энергии
по подающему трубопроводу</translation>
    </message>
    <message>
        <source>Closed scheme with 1 flowmeter,
heat energy calculating
on return flow  pipe</source>
        <translation>Закрытая схема с 1 расходомером,
расчёт тепловой энергии
по обратному трубопроводу</translation>
    </message>
    <message>
        <source>Opened scheme with 2 flowmeters,
heat energy calculating as difference
energies feed and return pipes</source>
        <translation>Открытая схема с 2 расходомерами,
тепловая энергия как разность
энергий подающего и обратного трубопроводов</translation>
    </message>
    <message>
        <source>HWS whith control
consumtion heat energy</source>
        <translation>ГВС с контролем
потребления тепловой энергии</translation>
    </message>
    <message>
        <source>HWS whithout control
consumtion heat energy</source>
        <translation>ГВС без контроля
потребления тепловой энергии</translation>
    </message>
    <message>
        <source>This choice can not be generated.</source>
        <translation>Такой выбор не может быть сгенерирован.</translation>
    </message>
</context>
<context>
    <name>QMasterTable</name>
    <message>
        <source>Dialog</source>
        <translation>Мастер таблиц</translation>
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
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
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
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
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
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Pressuses</source>
        <translation>Давления</translation>
    </message>
    <message>
        <source>Energies</source>
        <translation>Энергии</translation>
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
        <source>Accept and save configuration</source>
        <translation>Принять и сохранить конфигурацию</translation>
    </message>
    <message>
        <source>Close configuration</source>
        <translation>Закрыть конфигурацию</translation>
    </message>
    <message>
        <source>Tables Velor742 configuration master</source>
        <translation>Мастер таблиц конфигурации Velor742</translation>
    </message>
</context>
<context>
    <name>QMasterTableBase</name>
    <message>
        <source>cs</source>
        <comment>Cold source</comment>
        <translation>хи</translation>
    </message>
    <message>
        <source>Iput constant value</source>
        <translation>Ввод значения константы</translation>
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
        <source>Name MCS</source>
        <translation>Имя ИПР</translation>
    </message>
    <message>
        <source>DU</source>
        <translation>Ду</translation>
    </message>
    <message>
        <source>Nom. cons.,
m3/h</source>
        <comment>Nominal consumption</comment>
        <translation>Ном. расход,
м3/ч</translation>
    </message>
    <message>
        <source>Fmin
MCS, m3/h</source>
        <translation>Fmin
ИПР, м3/ч</translation>
    </message>
    <message>
        <source>Fmax
MCS, m3/h</source>
        <translation>Fmax
ИПР, м3/ч</translation>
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
        <source>Pulse weight,
l/pulse (pulse/kW*h)</source>
        <translation>Вес импульса,
л/имп (имп/кВт*ч)</translation>
    </message>
    <message>
        <source>Power
control</source>
        <translation>Контроль
питания</translation>
    </message>
    <message>
        <source>Serial
number</source>
        <translation>Заводской
номер</translation>
    </message>
    <message>
        <source>Date Checking
MCS</source>
        <translation>Дата поверки
ИПР</translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <source>Name MCT</source>
        <translation>Имя ИПТ</translation>
    </message>
    <message>
        <source>NSC</source>
        <translation>НСХ</translation>
    </message>
    <message>
        <source>Min MCT</source>
        <translation>Min ИПТ</translation>
    </message>
    <message>
        <source>Max MCT</source>
        <translation>Max ИПТ</translation>
    </message>
    <message>
        <source>Start mark
of ES</source>
        <translation>Нижняя уставка
НС</translation>
    </message>
    <message>
        <source>End mark
of ES</source>
        <translation>Верхняя уставка
НС</translation>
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
        <source>Date Checking</source>
        <translation>Дата поверки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Limits of
measurement, mA</source>
        <translation>Пределы
измерения, мА</translation>
    </message>
    <message>
        <source>emergency
situation</source>
        <translation>нештатная
ситуация</translation>
    </message>
    <message>
        <source>Start mark
of ES, kgf/cm2</source>
        <translation>Нижняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <source>End mark
of ES, kgf/cm2</source>
        <translation>Верхняя уставка
НС, кгс/см2</translation>
    </message>
    <message>
        <source>Pmin current
kgf/cm2</source>
        <translation>P при Imin
кгс/см2</translation>
    </message>
    <message>
        <source>Pmax current
kgf/cm2</source>
        <translation>P при Imax
кгс/см2</translation>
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
        <source>Pmin current</source>
        <translation>P при Imin</translation>
    </message>
    <message>
        <source>Pmax current</source>
        <translation>P при Imax</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Quit without saving configuration?</source>
        <translation>Выйти без сохранения конфигурации?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The tables of scheme %1 do not fit a configuration of this device: the configuration can not be opened in the table wizard.</source>
        <translation>Таблицы схемы %1 не помещаются в конфигурацию этого прибора: конфигурацию нельзя открыть в мастере таблиц.</translation>
    </message>
    <message>
        <source>The configuration names a unit this program does not know; the first unit of its list is shown instead.</source>
        <translation>В конфигурации указана неизвестная программе единица измерения; вместо неё показана первая единица списка.</translation>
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
        <source>Power</source>
        <translation>Электр</translation>
    </message>
    <message>
        <source>The resources make %1 subsystems; a configuration holds at most %2.</source>
        <translation>Ресурсы образуют %1 подсистем; конфигурация вмещает не более %2.</translation>
    </message>
    <message>
        <source>The configuration can not be stored.</source>
        <translation>Конфигурацию нельзя сохранить.</translation>
    </message>
    <message>
        <source>The archived parameters of the subsystems take %1 entries; the list holds %2.</source>
        <translation>Архивируемые параметры подсистем занимают %1 позиций; список вмещает %2.</translation>
    </message>
    <message>
        <source>The configuration has not been saved into the data base.</source>
        <translation>Конфигурация не сохранена в базе данных.</translation>
    </message>
    <message>
        <source>volumes</source>
        <translation>объёмов</translation>
    </message>
    <message>
        <source>temperatures</source>
        <translation>температур</translation>
    </message>
    <message>
        <source>pressures</source>
        <translation>давлений</translation>
    </message>
    <message>
        <source>The tables hold %1 %2; this device&apos;s configuration holds %3.</source>
        <translation>В таблицах %1 %2; конфигурация этого прибора вмещает %3.</translation>
    </message>
    <message>
        <source>masses</source>
        <translation>масс</translation>
    </message>
    <message>
        <source>energies</source>
        <translation>энергий</translation>
    </message>
    <message>
        <source>The resources need %1 %2; a configuration holds at most %3.</source>
        <translation>Ресурсам нужно %1 %2; конфигурация вмещает не более %3.</translation>
    </message>
    <message>
        <source>flowmeters</source>
        <translation>расходомеров</translation>
    </message>
    <message>
        <source>thermometers</source>
        <translation>термометров</translation>
    </message>
    <message>
        <source>pressure meters</source>
        <translation>датчиков давления</translation>
    </message>
    <message>
        <source>The resources need %1 %2; this device&apos;s configuration holds %3.</source>
        <translation>Ресурсам нужно %1 %2; конфигурация этого прибора вмещает %3.</translation>
    </message>
    <message>
        <source>The archived parameters of the resources take %1 entries; the list holds %2.</source>
        <translation>Архивируемые параметры ресурсов занимают %1 позиций; список вмещает %2.</translation>
    </message>
    <message>
        <source>The configuration can not be generated.</source>
        <translation>Конфигурацию сформировать нельзя.</translation>
    </message>
    <message>
        <source>&quot;ESC&quot; to close drop down list</source>
        <translation>&quot;ESC&quot; - закрыть выпадающий список</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>You can`t choose phisical pressuremeter, becouse heatmeter haven`t phisical inputs for it</source>
        <translation>Нельзя выбрать физический преобразователь давления: у тепловычислителя нет для него физических входов</translation>
    </message>
    <message>
        <source>Get a const</source>
        <translation>Ввод константы</translation>
    </message>
    <message>
        <source>Input a constant</source>
        <translation>Введите константу</translation>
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
</context>
<context>
    <name>QMasterTableV741</name>
    <message>
        <source>Dialog</source>
        <translation>Мастер таблиц</translation>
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
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Subsystems</source>
        <translation>Подсистемы</translation>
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
        <source>End heting period</source>
        <translation>Конец отопительного периода</translation>
    </message>
    <message>
        <source>Tcs, °C</source>
        <translation>Тхи, °C</translation>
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
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Pressuses</source>
        <translation>Давления</translation>
    </message>
    <message>
        <source>Energies</source>
        <translation>Энергии</translation>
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
        <source>Accept and save configuration</source>
        <translation>Принять и сохранить конфигурацию</translation>
    </message>
    <message>
        <source>Close configuration</source>
        <translation>Закрыть конфигурацию</translation>
    </message>
    <message>
        <source>Tables Velor741 configuration master</source>
        <translation>Мастер таблиц конфигурации Velor741</translation>
    </message>
</context>
<context>
    <name>QMasterV741</name>
    <message>
        <source>Dialog</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This master will help you
to configure Velor741</source>
        <translation>Этот мастер поможет
настроить Velor741</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Choose a device type:</source>
        <translation>Выберите исполнение прибора:</translation>
    </message>
    <message>
        <source>Close master</source>
        <translation>Закрыть мастер</translation>
    </message>
    <message>
        <source>Velor741 configuration master</source>
        <translation>Мастер конфигурации Velor741</translation>
    </message>
</context>
</TS>
