<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/documents/qorganizationinfo.cpp" line="23"/>
        <source>Name Organization</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.cpp" line="25"/>
        <source>Address Organization</source>
        <translation>Адрес организации</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.cpp" line="27"/>
        <source>Phone Number Organization</source>
        <translation>Телефон организации</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.cpp" line="29"/>
        <source>Email Organization</source>
        <translation>Электронная почта организации</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="32"/>
        <source>Select a file for programming map</source>
        <translation>Выберите файл для карты программирования</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="32"/>
        <source>Map of programming has not been saved</source>
        <translation>Карта программирования не сохранена</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="33"/>
        <source>Map of programming saved into </source>
        <translation>Карта программирования сохранена в файл </translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="46"/>
        <source>Complex / heatmeter</source>
        <translation>Комплекс / теплосчётчик</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="46"/>
        <source>Choose type of &quot;Appendix A&quot;</source>
        <translation>Выберите вид «Приложения А»</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="47"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="47"/>
        <source>Complex</source>
        <translation>Комплекс</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="47"/>
        <source>Heatmeter</source>
        <translation>Теплосчётчик</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="54"/>
        <source>Select a file for passport appendix</source>
        <translation>Выберите файл для приложения к паспорту</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="54"/>
        <source>Passport appendix has not been saved</source>
        <translation>Приложение к паспорту не сохранено</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="55"/>
        <source>Passport appendix saved into </source>
        <translation>Приложение к паспорту сохранено в файл </translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="87"/>
        <source> file</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="89"/>
        <source>Conffirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="89"/>
        <source>Open file </source>
        <translation>Открыть файл </translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="93"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="94"/>
        <location filename="../../src/app/mainwindow_documents.cpp" line="96"/>
        <location filename="../../src/app/mainwindow_documents.cpp" line="100"/>
        <source>File </source>
        <translation>Файл </translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="95"/>
        <source>has not been opened. Have not application associated with file type perhaps</source>
        <translation>не открыт. Возможно, с этим типом файлов не связано ни одно приложение</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="97"/>
        <source> has not been opened. Have not application associated with file type perhaps</source>
        <translation> не открыт. Возможно, с этим типом файлов не связано ни одно приложение</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_documents.cpp" line="100"/>
        <source> opened successfull</source>
        <translation> успешно открыт</translation>
    </message>
</context>
<context>
    <name>QDocuments</name>
    <message>
        <location filename="../../src/documents/docimage.cpp" line="14"/>
        <source>Velor-741</source>
        <translation>Велор-741</translation>
    </message>
    <message>
        <location filename="../../src/documents/docimage.cpp" line="15"/>
        <source>&quot;VELOR-741&quot;</source>
        <translation>«ВЕЛОР-741»</translation>
    </message>
    <message>
        <location filename="../../src/documents/docimage.cpp" line="16"/>
        <location filename="../../src/documents/docimage.cpp" line="18"/>
        <source>Velor-742</source>
        <translation>Велор-742</translation>
    </message>
    <message>
        <location filename="../../src/documents/docimage.cpp" line="17"/>
        <location filename="../../src/documents/docimage.cpp" line="19"/>
        <source>&quot;VELOR-742&quot;</source>
        <translation>«ВЕЛОР-742»</translation>
    </message>
    <message>
        <location filename="../../src/documents/docimage.cpp" line="20"/>
        <source>Velor-743</source>
        <translation>Велор-743</translation>
    </message>
    <message>
        <location filename="../../src/documents/docimage.cpp" line="21"/>
        <source>&quot;VELOR-743&quot;</source>
        <translation>«ВЕЛОР-743»</translation>
    </message>
    <message>
        <location filename="../../src/documents/pdfoutput.cpp" line="74"/>
        <source>No scratch folder for printing: %1</source>
        <translation>Нет временной папки для печати: %1</translation>
    </message>
    <message>
        <location filename="../../src/documents/pdfoutput.cpp" line="97"/>
        <source>The document could not be printed into %1</source>
        <translation>Документ не удалось напечатать в %1</translation>
    </message>
    <message>
        <location filename="../../src/documents/pdfoutput.cpp" line="102"/>
        <source>File %1 cannot be written: %2</source>
        <translation>Файл %1 не может быть записан: %2</translation>
    </message>
</context>
<context>
    <name>QOrganizationInfo</name>
    <message>
        <location filename="../../src/documents/qorganizationinfo.ui" line="6"/>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.ui" line="14"/>
        <source>Name organization</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.ui" line="29"/>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.ui" line="44"/>
        <source>Phone number</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.ui" line="59"/>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.ui" line="80"/>
        <source>Accept current info</source>
        <translation>Принять сведения</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.ui" line="96"/>
        <source>Decline current info</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.cpp" line="37"/>
        <source>Organization info</source>
        <translation>Сведения об организации</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.cpp" line="77"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/documents/qorganizationinfo.cpp" line="78"/>
        <source>The organization info has not been saved to %1</source>
        <translation>Сведения об организации не сохранены в %1</translation>
    </message>
</context>
<context>
    <name>QPassportAppendix</name>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="18"/>
        <source>ZEBK</source>
        <translation>ЗЕБК</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="19"/>
        <source>PS</source>
        <translation>ПС</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="30"/>
        <source> (dd.mm)</source>
        <translation> (дд.мм)</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="36"/>
        <source>APPENDIX A</source>
        <translation>ПРИЛОЖЕНИЕ А</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="37"/>
        <source>for passport</source>
        <translation>к паспорту</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="38"/>
        <source>Measurement complex settings</source>
        <translation>Настройки измерительного комплекса</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="38"/>
        <source>Heatmeter settings</source>
        <translation>Настройки теплосчётчика</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="40"/>
        <source>CONFIGURE</source>
        <translation>КОНФИГУРАЦИЯ</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="41"/>
        <source>Measurement complex</source>
        <translation>Измерительный комплекс</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="41"/>
        <source>Heatmeter</source>
        <translation>Теплосчётчик</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="48"/>
        <source>Name and address organization configured the device:</source>
        <translation>Наименование и адрес организации, выполнившей конфигурирование прибора:</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="49"/>
        <source>Name - </source>
        <translation>Наименование - </translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="50"/>
        <source>Address - </source>
        <translation>Адрес - </translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="51"/>
        <source>Phone number - </source>
        <translation>Телефон - </translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="52"/>
        <source>Email - </source>
        <translation>Эл. почта - </translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="53"/>
        <source>Sale date</source>
        <translation>Дата продажи</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="53"/>
        <source>year</source>
        <translation>г.</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="54"/>
        <source>P.P</source>
        <translation>М.П.</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="55"/>
        <source>Saler</source>
        <translation>Продавец</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="60"/>
        <source>Table1 - measurement parametes and technical characteristics</source>
        <translation>Таблица 1 - Измеряемые параметры и технические характеристики</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="65"/>
        <source>Start report period date</source>
        <translation>Дата начала отчётного периода</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="66"/>
        <source>Start heat season date</source>
        <translation>Дата начала отопительного сезона</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="68"/>
        <source>Cold source temperature in heat period</source>
        <translation>Температура холодного источника в отопительный период</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="69"/>
        <source>Start summer season date</source>
        <translation>Дата начала летнего сезона</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="71"/>
        <source>Cold Source temperature in summer season</source>
        <translation>Температура холодного источника в летний сезон</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="73"/>
        <source>Table2 - Appendix information</source>
        <translation>Таблица 2 - Дополнительные сведения</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="78"/>
        <source>Table3 - Primary meters</source>
        <translation>Таблица 3 - Первичные преобразователи</translation>
    </message>
    <message>
        <location filename="../../src/documents/passportappendix.cpp" line="79"/>
        <source>Date configuring</source>
        <translation>Дата конфигурирования</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="157"/>
        <source>Archive parameters list</source>
        <translation>Список архивируемых параметров</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="160"/>
        <source>System </source>
        <translation>Система </translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="161"/>
        <source>Pulse inputs</source>
        <translation>Импульсные входы</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="161"/>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="161"/>
        <source>Pressures</source>
        <translation>Давления</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="162"/>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="162"/>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="186"/>
        <source>configuration CRC</source>
        <translation>CRC конфигурации</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="191"/>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="192"/>
        <source>DU</source>
        <translation>Ду</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="193"/>
        <source>Measurement range</source>
        <translation>Диапазон измерений</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="194"/>
        <source>Out signal characteristic</source>
        <translation>Характеристика выходного сигнала</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="195"/>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="195"/>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="202"/>
        <source>50P</source>
        <translation>50П</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="202"/>
        <source>100P</source>
        <translation>100П</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="202"/>
        <source>500P</source>
        <translation>500П</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="202"/>
        <source>1000P</source>
        <translation>1000П</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="203"/>
        <source>Pt50</source>
        <translation>Pt50</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="203"/>
        <source>Pt100</source>
        <translation>Pt100</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="203"/>
        <source>Pt500</source>
        <translation>Pt500</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="203"/>
        <source>Pt1000</source>
        <translation>Pt1000</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="205"/>
        <source>50M</source>
        <translation>50М</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="205"/>
        <source>100M</source>
        <translation>100М</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="206"/>
        <source>4-20</source>
        <translation>4-20 мА</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="206"/>
        <source>0-20</source>
        <translation>0-20 мА</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="206"/>
        <source>0-5</source>
        <translation>0-5 мА</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="255"/>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="255"/>
        <source>Number</source>
        <translation>Заводской номер</translation>
    </message>
    <message>
        <location filename="../../src/documents/passporttables.cpp" line="255"/>
        <source>Verification at</source>
        <translation>Дата поверки</translation>
    </message>
</context>
<context>
    <name>QProgrammingMap</name>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="56"/>
        <location filename="../../src/documents/mapbanks.cpp" line="139"/>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="56"/>
        <source>kgf/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="59"/>
        <source>Calculation type</source>
        <translation>Тип расчёта</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="61"/>
        <source>Method for calculating the coefficient of compressibility</source>
        <translation>Метод расчёта коэффициента сжимаемости</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="63"/>
        <source>Gas density at standard conditions of</source>
        <translation>Плотность газа при стандартных условиях от</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="64"/>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="64"/>
        <source>kg/m3, kg/m3</source>
        <translation>кг/м3, кг/м3</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="66"/>
        <source>Nitrogen content</source>
        <translation>Содержание азота</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="68"/>
        <source>The carbon dioxide content</source>
        <translation>Содержание диоксида углерода</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="70"/>
        <source>Limit value of the current volume of gas reduced to standard conditions</source>
        <translation>Предельное значение текущего объёма газа, приведённого к стандартным условиям</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="72"/>
        <source>Calculate algorithm</source>
        <translation>Алгоритм расчёта</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="74"/>
        <source>Processing
emergency situation</source>
        <translation>Обработка
нештатной ситуации</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="76"/>
        <source>Min value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="78"/>
        <source>Max value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="80"/>
        <source>Vapor humidity</source>
        <translation>Влажность пара</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="82"/>
        <source>Cutoff creep by the differential pressure sensor used in this flow</source>
        <translation>Отсечка самохода по датчику перепада давления этого расхода</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="85"/>
        <source>The inner diameter of the pipe at 20</source>
        <translation>Внутренний диаметр трубопровода при 20</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="86"/>
        <location filename="../../src/documents/mapbanks.cpp" line="90"/>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="88"/>
        <source>Code of piping material</source>
        <translation>Код материала трубопровода</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="90"/>
        <source>The diameter of the orifice at 20</source>
        <translation>Диаметр отверстия диафрагмы при 20</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="92"/>
        <source>Material code orifice</source>
        <translation>Код материала диафрагмы</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="94"/>
        <source>Roughness conduit, mm</source>
        <translation>Шероховатость трубопровода, мм</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="96"/>
        <source>Verification period orifice</source>
        <translation>Межповерочный интервал диафрагмы</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="98"/>
        <source>The initial radius of curvature of the leading edge of the primary device, mm</source>
        <translation>Начальный радиус закругления входной кромки сужающего устройства, мм</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="101"/>
        <source>The method of picking pressure</source>
        <translation>Способ отбора давления</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="125"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="125"/>
        <location filename="../../src/documents/programmingmap.cpp" line="28"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="129"/>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="135"/>
        <source>Vgas std vtp</source>
        <translation>Объём газа (ст. у.) по V,t,P</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="135"/>
        <source>Saturated/superheated
vapor at vtp</source>
        <translation>Насыщенный/перегретый
пар по V,t,P</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="136"/>
        <source>Vgas std at dP on
narrowing device</source>
        <translation>Объём газа (ст. у.) по dP
на сужающем устройстве</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="137"/>
        <source>Vapor at dP on
narrowing device</source>
        <translation>Пар по dP
на сужающем устройстве</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="139"/>
        <source>on</source>
        <translation>по</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="140"/>
        <source>Not processed</source>
        <translation>Не обрабатывается</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="140"/>
        <source>Alarm if water</source>
        <translation>Авария при воде</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="140"/>
        <source>Alarm if saturated vapor</source>
        <translation>Авария при насыщенном паре</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="141"/>
        <source>Corner</source>
        <translation>Угловой</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="141"/>
        <source>Three radius</source>
        <translation>Трёхрадиусный</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="141"/>
        <source>Flanged</source>
        <translation>Фланцевый</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapbanks.cpp" line="193"/>
        <source>No value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="9"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="374"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="377"/>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="9"/>
        <source>Day, Month(dd.mm)</source>
        <translation>День, месяц (дд.мм)</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="10"/>
        <source>Day type</source>
        <translation>Тип дня</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="15"/>
        <location filename="../../src/documents/mapcalendar.cpp" line="28"/>
        <source>Working day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="15"/>
        <location filename="../../src/documents/mapcalendar.cpp" line="29"/>
        <source>Day off</source>
        <translation>Выходной день</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="15"/>
        <location filename="../../src/documents/mapcalendar.cpp" line="30"/>
        <source>Holiday</source>
        <translation>Праздничный день</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="32"/>
        <source>Start tarrif at (hour)</source>
        <translation>Начало тарифа (час)</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapcalendar.cpp" line="33"/>
        <source>Tarrif type</source>
        <translation>Тариф</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="12"/>
        <source>Not control</source>
        <translation>Нет контроля</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="12"/>
        <source>Control</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="13"/>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="13"/>
        <source>Alarm</source>
        <translation>Авария</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="18"/>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="18"/>
        <source>Sum/dif</source>
        <translation>Сумма/разн.</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="23"/>
        <source>Current 4-20 mA</source>
        <translation>Ток 4-20 мА</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="23"/>
        <source>Current 0-20 mA</source>
        <translation>Ток 0-20 мА</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="24"/>
        <source>Current 0-5 mA</source>
        <translation>Ток 0-5 мА</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="29"/>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="107"/>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="107"/>
        <source>Avg by vol</source>
        <translation>Средн. по объёму</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="108"/>
        <source>Avg by mass</source>
        <translation>Средн. по массе</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="124"/>
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="125"/>
        <source>kg*f/sm2</source>
        <translation>кгс/см2</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="165"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="166"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="165"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="167"/>
        <source>SetBM</source>
        <translation>УстБМ</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="170"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="254"/>
        <source>Flowmeter</source>
        <translation>Расходомер</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="254"/>
        <source>Electrometer</source>
        <translation>Электросчётчик</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="254"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="270"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="275"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="280"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="339"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="354"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="362"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="368"/>
        <source>Const</source>
        <translation>Константа</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="255"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="270"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="275"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="280"/>
        <source>Avg</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="255"/>
        <source>Flowmeter with ctrl</source>
        <translation>Расходомер с контролем питания</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="255"/>
        <source>Vmin</source>
        <translation>Vmin</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="255"/>
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="257"/>
        <source>No water</source>
        <translation>Нет воды</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="259"/>
        <source>Freq</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="259"/>
        <source>Funct dP,P,T</source>
        <translation>Функция dP,P,T</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="259"/>
        <source>Funct V,T,P</source>
        <translation>Функция V,T,P</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="260"/>
        <source>Gas overlimit cons.</source>
        <translation>Сверхлимитный расход газа</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="260"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="282"/>
        <source>Funct dP,P,T vapor</source>
        <translation>Функция dP,P,T, пар</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="260"/>
        <source>Freq with ctrl</source>
        <translation>Частота с контролем питания</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="266"/>
        <source>50P</source>
        <translation>50П</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="266"/>
        <source>100P</source>
        <translation>100П</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="266"/>
        <source>500P</source>
        <translation>500П</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="266"/>
        <source>1000P</source>
        <translation>1000П</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="267"/>
        <source>Pt50</source>
        <translation>Pt50</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="267"/>
        <source>Pt100</source>
        <translation>Pt100</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="267"/>
        <source>Pt500</source>
        <translation>Pt500</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="267"/>
        <source>Pt1000</source>
        <translation>Pt1000</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="269"/>
        <source>Cu50</source>
        <translation>50М</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="269"/>
        <source>100M</source>
        <translation>100М</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="270"/>
        <source>tcs</source>
        <translation>tхв</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="275"/>
        <source>pcs</source>
        <translation>Pхв</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="280"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="288"/>
        <source>Phis. in</source>
        <translation>Физ. вход</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="282"/>
        <source>Funct V,T,P vapor</source>
        <translation>Функция V,T,P, пар</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="288"/>
        <source>Qmin</source>
        <translation>Qmin</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="288"/>
        <source>Qmax</source>
        <translation>Qmax</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="333"/>
        <source>Pulse in</source>
        <translation>Имп. вход</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="334"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="352"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="359"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="366"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="370"/>
        <source>Description parameter</source>
        <translation>Описание параметра</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="335"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="352"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="359"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="366"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="370"/>
        <source>Type channel</source>
        <translation>Тип канала</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="336"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="353"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="360"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="367"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="371"/>
        <source>Emergency proccessing</source>
        <translation>Обработка НС</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="337"/>
        <source>Pulse weight, l/pulse(pulse/kW*h)</source>
        <translation>Вес импульса, л/имп (имп/кВт*ч)</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="338"/>
        <source>Time averaging</source>
        <translation>Время усреднения</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="340"/>
        <source>Start mark of ES, m3/h</source>
        <translation>Нижняя уставка НС, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="341"/>
        <source>End mark of ES, m3/h</source>
        <translation>Верхняя уставка НС, м3/ч</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="342"/>
        <source>№ pulse in</source>
        <translation>№ имп. входа</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="343"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="355"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="361"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="368"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="372"/>
        <source>№ channels summand</source>
        <translation>№ каналов слагаемых</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="347"/>
        <source>№ group params</source>
        <translation>№ группы параметров</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="352"/>
        <source>Temp. parameter</source>
        <translation>Параметр темп.</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="353"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="360"/>
        <source>Start mark of ES</source>
        <translation>Нижняя уставка НС</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="354"/>
        <location filename="../../src/documents/mapchanneltables.cpp" line="361"/>
        <source>End mark of ES</source>
        <translation>Верхняя уставка НС</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="354"/>
        <source>№ Ch. coherence</source>
        <translation>№ канала связи</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="354"/>
        <source>Coherence type</source>
        <translation>Тип связи</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="355"/>
        <source>№ in. resist.</source>
        <translation>№ входа сопр.</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="359"/>
        <source>Pressure parameter</source>
        <translation>Параметр давления</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="362"/>
        <source>Val. on min current</source>
        <translation>Знач. при мин. токе</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="362"/>
        <source>Val. on max current</source>
        <translation>Знач. при макс. токе</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="363"/>
        <source>№ in. current</source>
        <translation>№ токового входа</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="366"/>
        <source>Mass parameter</source>
        <translation>Параметр массы</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="367"/>
        <source>№ channels v,t,p</source>
        <translation>№ каналов v,t,p</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="367"/>
        <source>Set MB</source>
        <translation>Уставка БМ</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="367"/>
        <source>Control type</source>
        <translation>Тип контроля</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="370"/>
        <source>Energy parameter</source>
        <translation>Параметр энергии</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="371"/>
        <source>№ channels g,tf,tr,pf,pr</source>
        <translation>№ каналов g,tf,tr,pf,pr</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="375"/>
        <source>Text description of subsystem</source>
        <translation>Текстовое описание подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="377"/>
        <source>System name</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="378"/>
        <source>Text description</source>
        <translation>Текстовое описание</translation>
    </message>
    <message>
        <location filename="../../src/documents/mapchanneltables.cpp" line="379"/>
        <source>Name subsystem</source>
        <translation>Название подсистемы</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="26"/>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="27"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="42"/>
        <source>pulse out №</source>
        <translation>имп. выход №</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="67"/>
        <source>Map of programming heatmeter</source>
        <translation>Карта программирования теплосчётчика</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="68"/>
        <source>(Object name)</source>
        <translation>(наименование объекта)</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="70"/>
        <source>Composition of node registration</source>
        <translation>Состав узла учёта</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="71"/>
        <source>Name primary convertor</source>
        <translation>Наименование первичного преобразователя</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="72"/>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="74"/>
        <source>Heatmeter </source>
        <translation>Теплосчётчик </translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="77"/>
        <source>Scheme code: </source>
        <translation>Код схемы: </translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="78"/>
        <source>Description determinants of the tables programing of heatmeter</source>
        <translation>Описание таблиц программирования теплосчётчика</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="85"/>
        <source>Pulse input parameters configuration</source>
        <translation>Конфигурация импульсных входов</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="86"/>
        <source>Temperature parameters configuration</source>
        <translation>Конфигурация параметров температуры</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="87"/>
        <source>Pressure parameters configuration</source>
        <translation>Конфигурация параметров давления</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="88"/>
        <source>Mass parameters configuration</source>
        <translation>Конфигурация параметров массы</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="89"/>
        <source>Heat energy parameters configuration</source>
        <translation>Конфигурация параметров тепловой энергии</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="91"/>
        <source>Appendix parameters group.</source>
        <translation>Группы дополнительных параметров.</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="93"/>
        <source>Powenergies. Changed days</source>
        <translation>Электроэнергия. Особые дни</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="94"/>
        <source>Powenergies. Table of switching tarrifes of electric energy in day</source>
        <translation>Электроэнергия. Таблица переключения тарифов в течение суток</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="96"/>
        <source>Text description of subsystems</source>
        <translation>Текстовое описание подсистем</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="97"/>
        <source>List archived parameters</source>
        <translation>Список архивируемых параметров</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="100"/>
        <source>Contract values temperature of cold source</source>
        <translation>Договорные значения температуры холодного источника</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="101"/>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="102"/>
        <source>Start heating season (day and month)</source>
        <translation>Начало отопительного сезона (день и месяц)</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="103"/>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="104"/>
        <source>End heating season (day and month)</source>
        <translation>Конец отопительного сезона (день и месяц)</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="105"/>
        <source>Tcs heating season</source>
        <translation>tхв отопительного сезона</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="105"/>
        <source>Cold Source temperature in heat season</source>
        <translation>Температура холодного источника в отопительный сезон</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="106"/>
        <source>Tcs summer season</source>
        <translation>tхв летнего сезона</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="107"/>
        <source>Cold Source temperature in summer season</source>
        <translation>Температура холодного источника в летний сезон</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="109"/>
        <location filename="../../src/documents/programmingmap.cpp" line="110"/>
        <source>Day of start report month</source>
        <translation>День начала отчётного месяца</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="110"/>
        <source>Report day</source>
        <translation>Отчётный день</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="111"/>
        <location filename="../../src/documents/programmingmap.cpp" line="113"/>
        <source>Season time transition</source>
        <translation>Переход на сезонное время</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="112"/>
        <source>No transition</source>
        <translation>Без перехода</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="112"/>
        <source>To transit</source>
        <translation>С переходом</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="116"/>
        <source>Configuration of the connection interfece</source>
        <translation>Настройки интерфейса связи</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="117"/>
        <source>Address ModBus</source>
        <translation>Адрес ModBus</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="117"/>
        <source>Device address in ModBus net</source>
        <translation>Адрес прибора в сети ModBus</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="118"/>
        <source>Baudrate</source>
        <translation>Скорость обмена</translation>
    </message>
    <message>
        <location filename="../../src/documents/programmingmap.cpp" line="118"/>
        <source>Work speed of connection interface</source>
        <translation>Скорость обмена интерфейса связи</translation>
    </message>
</context>
</TS>
