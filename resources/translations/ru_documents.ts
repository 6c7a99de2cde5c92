<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Name Organization</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <source>Address Organization</source>
        <translation>Адрес организации</translation>
    </message>
    <message>
        <source>Phone Number Organization</source>
        <translation>Телефон организации</translation>
    </message>
    <message>
        <source>Email Organization</source>
        <translation>Электронная почта организации</translation>
    </message>
</context>
<context>
    <name>QDocuments</name>
    <message>
        <source>Velor-741</source>
        <translation>Велор-741</translation>
    </message>
    <message>
        <source>&quot;VELOR-741&quot;</source>
        <translation>«ВЕЛОР-741»</translation>
    </message>
    <message>
        <source>Velor-742</source>
        <translation>Велор-742</translation>
    </message>
    <message>
        <source>&quot;VELOR-742&quot;</source>
        <translation>«ВЕЛОР-742»</translation>
    </message>
    <message>
        <source>Velor-743</source>
        <translation>Велор-743</translation>
    </message>
    <message>
        <source>&quot;VELOR-743&quot;</source>
        <translation>«ВЕЛОР-743»</translation>
    </message>
    <message>
        <source>The document could not be printed into %1</source>
        <translation>Документ не удалось напечатать в %1</translation>
    </message>
    <message>
        <source>File %1 cannot be written: %2</source>
        <translation>Файл %1 не может быть записан: %2</translation>
    </message>
    <message>
        <source>The document could not be printed into the temporary folder %1: %2</source>
        <translation>Документ не удалось напечатать во временную папку %1: %2</translation>
    </message>
    <message>
        <source>No scratch folder for printing in %1: %2</source>
        <translation>Не удалось создать временную папку для печати в %1: %2</translation>
    </message>
</context>
<context>
    <name>QOrganizationInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Name organization</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Accept current info</source>
        <translation>Принять сведения</translation>
    </message>
    <message>
        <source>Decline current info</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Organization info</source>
        <translation>Сведения об организации</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The organization info has not been saved to %1</source>
        <translation>Сведения об организации не сохранены в %1</translation>
    </message>
</context>
<context>
    <name>QPassportAppendix</name>
    <message>
        <source>ZEBK</source>
        <translation>ЗЕБК</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>ПС</translation>
    </message>
    <message>
        <source> (dd.mm)</source>
        <translation> (дд.мм)</translation>
    </message>
    <message>
        <source>APPENDIX A</source>
        <translation>ПРИЛОЖЕНИЕ А</translation>
    </message>
    <message>
        <source>for passport</source>
        <translation>к паспорту</translation>
    </message>
    <message>
        <source>Measurement complex settings</source>
        <translation>Настройки измерительного комплекса</translation>
    </message>
    <message>
        <source>Heatmeter settings</source>
        <translation>Настройки теплосчётчика</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>КОНФИГУРАЦИЯ</translation>
    </message>
    <message>
        <source>Measurement complex</source>
        <translation>Измерительный комплекс</translation>
    </message>
    <message>
        <source>Heatmeter</source>
        <translation>Теплосчётчик</translation>
    </message>
    <message>
        <source>Name and address organization configured the device:</source>
        <translation>Наименование и адрес организации, выполнившей конфигурирование прибора:</translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Наименование - </translation>
    </message>
    <message>
        <source>Address - </source>
        <translation>Адрес - </translation>
    </message>
    <message>
        <source>Phone number - </source>
        <translation>Телефон - </translation>
    </message>
    <message>
        <source>Email - </source>
        <translation>Эл. почта - </translation>
    </message>
    <message>
        <source>Sale date</source>
        <translation>Дата продажи</translation>
    </message>
    <message>
        <source>year</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>P.P</source>
        <translation>М.П.</translation>
    </message>
    <message>
        <source>Saler</source>
        <translation>Продавец</translation>
    </message>
    <message>
        <source>Table1 - measurement parametes and technical characteristics</source>
        <translation>Таблица 1 - Измеряемые параметры и технические характеристики</translation>
    </message>
    <message>
        <source>Start report period date</source>
        <translation>Дата начала отчётного периода</translation>
    </message>
    <message>
        <source>Start heat season date</source>
        <translation>Дата начала отопительного сезона</translation>
    </message>
    <message>
        <source>Cold source temperature in heat period</source>
        <translation>Температура холодного источника в отопительный период</translation>
    </message>
    <message>
        <source>Start summer season date</source>
        <translation>Дата начала летнего сезона</translation>
    </message>
    <message>
        <source>Cold Source temperature in summer season</source>
        <translation>Температура холодного источника в летний сезон</translation>
    </message>
    <message>
        <source>Table2 - Appendix information</source>
        <translation>Таблица 2 - Дополнительные сведения</translation>
    </message>
    <message>
        <source>Table3 - Primary meters</source>
        <translation>Таблица 3 - Первичные преобразователи</translation>
    </message>
    <message>
        <source>Date configuring</source>
        <translation>Дата конфигурирования</translation>
    </message>
    <message>
        <source>Archive parameters list</source>
        <translation>Список архивируемых параметров</translation>
    </message>
    <message>
        <source>System </source>
        <translation>Система </translation>
    </message>
    <message>
        <source>Pulse inputs</source>
        <translation>Импульсные входы</translation>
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
        <source>configuration CRC</source>
        <translation>CRC конфигурации</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>DU</source>
        <translation>Ду</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Диапазон измерений</translation>
    </message>
    <message>
        <source>Out signal characteristic</source>
        <translation>Характеристика выходного сигнала</translation>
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
        <source>50P</source>
        <translation>50П</translation>
    </message>
    <message>
        <source>100P</source>
        <translation>100П</translation>
    </message>
    <message>
        <source>500P</source>
        <translation>500П</translation>
    </message>
    <message>
        <source>1000P</source>
        <translation>1000П</translation>
    </message>
    <message>
        <source>Pt50</source>
        <translation>Pt50</translation>
    </message>
    <message>
        <source>Pt100</source>
        <translation>Pt100</translation>
    </message>
    <message>
        <source>Pt500</source>
        <translation>Pt500</translation>
    </message>
    <message>
        <source>Pt1000</source>
        <translation>Pt1000</translation>
    </message>
    <message>
        <source>50M</source>
        <translation>50М</translation>
    </message>
    <message>
        <source>100M</source>
        <translation>100М</translation>
    </message>
    <message>
        <source>4-20</source>
        <translation>4-20 мА</translation>
    </message>
    <message>
        <source>0-20</source>
        <translation>0-20 мА</translation>
    </message>
    <message>
        <source>0-5</source>
        <translation>0-5 мА</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Заводской номер</translation>
    </message>
    <message>
        <source>Verification at</source>
        <translation>Дата поверки</translation>
    </message>
</context>
<context>
    <name>QProgrammingMap</name>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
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
        <source>mm</source>
        <translation>мм</translation>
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
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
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
        <source>No value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Day, Month(dd.mm)</source>
        <translation>День, месяц (дд.мм)</translation>
    </message>
    <message>
        <source>Day type</source>
        <translation>Тип дня</translation>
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
    <message>
        <source>Start tarrif at (hour)</source>
        <translation>Начало тарифа (час)</translation>
    </message>
    <message>
        <source>Tarrif type</source>
        <translation>Тариф</translation>
    </message>
    <message>
        <source>Not control</source>
        <translation>Нет контроля</translation>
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
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Sum/dif</source>
        <translation>Сумма/разн.</translation>
    </message>
    <message>
        <source>Current 4-20 mA</source>
        <translation>Ток 4-20 мА</translation>
    </message>
    <message>
        <source>Current 0-20 mA</source>
        <translation>Ток 0-20 мА</translation>
    </message>
    <message>
        <source>Current 0-5 mA</source>
        <translation>Ток 0-5 мА</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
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
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <source>kg*f/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>SetBM</source>
        <translation>УстБМ</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Flowmeter</source>
        <translation>Расходомер</translation>
    </message>
    <message>
        <source>Electrometer</source>
        <translation>Электросчётчик</translation>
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
        <source>Flowmeter with ctrl</source>
        <translation>Расходомер с контролем питания</translation>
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
        <source>No water</source>
        <translation>Нет воды</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Funct dP,P,T</source>
        <translation>Функция dP,P,T</translation>
    </message>
    <message>
        <source>Funct V,T,P</source>
        <translation>Функция V,T,P</translation>
    </message>
    <message>
        <source>Gas overlimit cons.</source>
        <translation>Сверхлимитный расход газа</translation>
    </message>
    <message>
        <source>Funct dP,P,T vapor</source>
        <translation>Функция dP,P,T, пар</translation>
    </message>
    <message>
        <source>Freq with ctrl</source>
        <translation>Частота с контролем питания</translation>
    </message>
    <message>
        <source>50P</source>
        <translation>50П</translation>
    </message>
    <message>
        <source>100P</source>
        <translation>100П</translation>
    </message>
    <message>
        <source>500P</source>
        <translation>500П</translation>
    </message>
    <message>
        <source>1000P</source>
        <translation>1000П</translation>
    </message>
    <message>
        <source>Pt50</source>
        <translation>Pt50</translation>
    </message>
    <message>
        <source>Pt100</source>
        <translation>Pt100</translation>
    </message>
    <message>
        <source>Pt500</source>
        <translation>Pt500</translation>
    </message>
    <message>
        <source>Pt1000</source>
        <translation>Pt1000</translation>
    </message>
    <message>
        <source>Cu50</source>
        <translation>50М</translation>
    </message>
    <message>
        <source>100M</source>
        <translation>100М</translation>
    </message>
    <message>
        <source>tcs</source>
        <translation>tхв</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>Pхв</translation>
    </message>
    <message>
        <source>Phis. in</source>
        <translation>Физ. вход</translation>
    </message>
    <message>
        <source>Funct V,T,P vapor</source>
        <translation>Функция V,T,P, пар</translation>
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
        <source>Pulse in</source>
        <translation>Имп. вход</translation>
    </message>
    <message>
        <source>Description parameter</source>
        <translation>Описание параметра</translation>
    </message>
    <message>
        <source>Type channel</source>
        <translation>Тип канала</translation>
    </message>
    <message>
        <source>Emergency proccessing</source>
        <translation>Обработка НС</translation>
    </message>
    <message>
        <source>Pulse weight, l/pulse(pulse/kW*h)</source>
        <translation>Вес импульса, л/имп (имп/кВт*ч)</translation>
    </message>
    <message>
        <source>Time averaging</source>
        <translation>Время усреднения</translation>
    </message>
    <message>
        <source>Start mark of ES, m3/h</source>
        <translation>Нижняя уставка НС, м3/ч</translation>
    </message>
    <message>
        <source>End mark of ES, m3/h</source>
        <translation>Верхняя уставка НС, м3/ч</translation>
    </message>
    <message>
        <source>№ pulse in</source>
        <translation>№ имп. входа</translation>
    </message>
    <message>
        <source>№ channels summand</source>
        <translation>№ каналов слагаемых</translation>
    </message>
    <message>
        <source>№ group params</source>
        <translation>№ группы параметров</translation>
    </message>
    <message>
        <source>Temp. parameter</source>
        <translation>Параметр темп.</translation>
    </message>
    <message>
        <source>Start mark of ES</source>
        <translation>Нижняя уставка НС</translation>
    </message>
    <message>
        <source>End mark of ES</source>
        <translation>Верхняя уставка НС</translation>
    </message>
    <message>
        <source>№ Ch. coherence</source>
        <translation>№ канала связи</translation>
    </message>
    <message>
        <source>Coherence type</source>
        <translation>Тип связи</translation>
    </message>
    <message>
        <source>№ in. resist.</source>
        <translation>№ входа сопр.</translation>
    </message>
    <message>
        <source>Pressure parameter</source>
        <translation>Параметр давления</translation>
    </message>
    <message>
        <source>Val. on min current</source>
        <translation>Знач. при мин. токе</translation>
    </message>
    <message>
        <source>Val. on max current</source>
        <translation>Знач. при макс. токе</translation>
    </message>
    <message>
        <source>№ in. current</source>
        <translation>№ токового входа</translation>
    </message>
    <message>
        <source>Mass parameter</source>
        <translation>Параметр массы</translation>
    </message>
    <message>
        <source>№ channels v,t,p</source>
        <translation>№ каналов v,t,p</translation>
    </message>
    <message>
        <source>Set MB</source>
        <translation>Уставка БМ</translation>
    </message>
    <message>
        <source>Control type</source>
        <translation>Тип контроля</translation>
    </message>
    <message>
        <source>Energy parameter</source>
        <translation>Параметр энергии</translation>
    </message>
    <message>
        <source>№ channels g,tf,tr,pf,pr</source>
        <translation>№ каналов g,tf,tr,pf,pr</translation>
    </message>
    <message>
        <source>Text description of subsystem</source>
        <translation>Текстовое описание подсистемы</translation>
    </message>
    <message>
        <source>System name</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Text description</source>
        <translation>Текстовое описание</translation>
    </message>
    <message>
        <source>Name subsystem</source>
        <translation>Название подсистемы</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>pulse out №</source>
        <translation>имп. выход №</translation>
    </message>
    <message>
        <source>Map of programming heatmeter</source>
        <translation>Карта программирования теплосчётчика</translation>
    </message>
    <message>
        <source>(Object name)</source>
        <translation>(наименование объекта)</translation>
    </message>
    <message>
        <source>Composition of node registration</source>
        <translation>Состав узла учёта</translation>
    </message>
    <message>
        <source>Name primary convertor</source>
        <translation>Наименование первичного преобразователя</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Heatmeter </source>
        <translation>Теплосчётчик </translation>
    </message>
    <message>
        <source>Scheme code: </source>
        <translation>Код схемы: </translation>
    </message>
    <message>
        <source>Description determinants of the tables programing of heatmeter</source>
        <translation>Описание таблиц программирования теплосчётчика</translation>
    </message>
    <message>
        <source>Pulse input parameters configuration</source>
        <translation>Конфигурация импульсных входов</translation>
    </message>
    <message>
        <source>Temperature parameters configuration</source>
        <translation>Конфигурация параметров температуры</translation>
    </message>
    <message>
        <source>Pressure parameters configuration</source>
        <translation>Конфигурация параметров давления</translation>
    </message>
    <message>
        <source>Mass parameters configuration</source>
        <translation>Конфигурация параметров массы</translation>
    </message>
    <message>
        <source>Heat energy parameters configuration</source>
        <translation>Конфигурация параметров тепловой энергии</translation>
    </message>
    <message>
        <source>Appendix parameters group.</source>
        <translation>Группы дополнительных параметров.</translation>
    </message>
    <message>
        <source>Powenergies. Changed days</source>
        <translation>Электроэнергия. Особые дни</translation>
    </message>
    <message>
        <source>Powenergies. Table of switching tarrifes of electric energy in day</source>
        <translation>Электроэнергия. Таблица переключения тарифов в течение суток</translation>
    </message>
    <message>
        <source>Text description of subsystems</source>
        <translation>Текстовое описание подсистем</translation>
    </message>
    <message>
        <source>List archived parameters</source>
        <translation>Список архивируемых параметров</translation>
    </message>
    <message>
        <source>Contract values temperature of cold source</source>
        <translation>Договорные значения температуры холодного источника</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Start heating season (day and month)</source>
        <translation>Начало отопительного сезона (день и месяц)</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>End heating season (day and month)</source>
        <translation>Конец отопительного сезона (день и месяц)</translation>
    </message>
    <message>
        <source>Tcs heating season</source>
        <translation>tхв отопительного сезона</translation>
    </message>
    <message>
        <source>Cold Source temperature in heat season</source>
        <translation>Температура холодного источника в отопительный сезон</translation>
    </message>
    <message>
        <source>Tcs summer season</source>
        <translation>tхв летнего сезона</translation>
    </message>
    <message>
        <source>Cold Source temperature in summer season</source>
        <translation>Температура холодного источника в летний сезон</translation>
    </message>
    <message>
        <source>Day of start report month</source>
        <translation>День начала отчётного месяца</translation>
    </message>
    <message>
        <source>Report day</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <source>Season time transition</source>
        <translation>Переход на сезонное время</translation>
    </message>
    <message>
        <source>No transition</source>
        <translation>Без перехода</translation>
    </message>
    <message>
        <source>To transit</source>
        <translation>С переходом</translation>
    </message>
    <message>
        <source>Configuration of the connection interfece</source>
        <translation>Настройки интерфейса связи</translation>
    </message>
    <message>
        <source>Address ModBus</source>
        <translation>Адрес ModBus</translation>
    </message>
    <message>
        <source>Device address in ModBus net</source>
        <translation>Адрес прибора в сети ModBus</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость обмена</translation>
    </message>
    <message>
        <source>Work speed of connection interface</source>
        <translation>Скорость обмена интерфейса связи</translation>
    </message>
</context>
</TS>
