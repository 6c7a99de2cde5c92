<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFunct741</name>
    <message>
        <source>Dialog</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Set calculation parameters</source>
        <translation>Задайте параметры расчёта</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>K4</source>
        <translation>K4</translation>
    </message>
    <message>
        <source>K5</source>
        <translation>K5</translation>
    </message>
    <message>
        <source>K6</source>
        <translation>K6</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QFunct742New</name>
    <message>
        <source>Dialog</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Set calculation parameters</source>
        <translation>Задайте параметры расчёта</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>K4</source>
        <translation>K4</translation>
    </message>
    <message>
        <source>K5</source>
        <translation>K5</translation>
    </message>
    <message>
        <source>K6</source>
        <translation>K6</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QFunct742Old</name>
    <message>
        <source>Dialog</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Set calculation parameters</source>
        <translation>Задайте параметры расчёта</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>K4</source>
        <translation>K4</translation>
    </message>
    <message>
        <source>K5</source>
        <translation>K5</translation>
    </message>
    <message>
        <source>K6</source>
        <translation>K6</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QFunct743</name>
    <message>
        <source>Dialog</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Set calculation parameters</source>
        <translation>Задайте параметры расчёта</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>K4</source>
        <translation>K4</translation>
    </message>
    <message>
        <source>K5</source>
        <translation>K5</translation>
    </message>
    <message>
        <source>K6</source>
        <translation>K6</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QFunctBase</name>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Temperature
of feeding pipe</source>
        <translation>Температура
в подающем трубопроводе</translation>
    </message>
    <message>
        <source>Temperature
of return pipe</source>
        <translation>Температура
в обратном трубопроводе</translation>
    </message>
    <message>
        <source>Pressure
of feeding pipe</source>
        <translation>Давление
в подающем трубопроводе</translation>
    </message>
    <message>
        <source>Pressure
of return pipe</source>
        <translation>Давление
в обратном трубопроводе</translation>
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
        <source>Pressure
drop</source>
        <translation>Перепад
давления</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Range1</source>
        <translation>Диапазон 1</translation>
    </message>
    <message>
        <source>Range2</source>
        <translation>Диапазон 2</translation>
    </message>
    <message>
        <source>Range3</source>
        <translation>Диапазон 3</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Не выбрано</translation>
    </message>
</context>
<context>
    <name>QSystConf741</name>
    <message>
        <source>Dialog</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <source>Add parameter</source>
        <translation>Добавить параметр</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Удалить параметр</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QSystConf742New</name>
    <message>
        <source>Dialog</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <source>Add parameter</source>
        <translation>Добавить параметр</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Удалить параметр</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QSystConf742Old</name>
    <message>
        <source>Dialog</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <source>Add parameter</source>
        <translation>Добавить параметр</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Удалить параметр</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QSystConf743</name>
    <message>
        <source>Dialog</source>
        <translation>Подсистема</translation>
    </message>
    <message>
        <source>Add parameter</source>
        <translation>Добавить параметр</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Удалить параметр</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>QSystConfBase</name>
    <message>
        <source>Subsyst </source>
        <translation>Подсистема </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Some repeated cells fonded.
Save proccess is broken</source>
        <translation>Найдены повторяющиеся строки.
Сохранение прервано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in row %2 is none of the parameters of the configuration.
Save proccess is broken</source>
        <translation>«%1» в строке %2 не является параметром конфигурации.
Сохранение прервано</translation>
    </message>
    <message>
        <source>Parameter %1 is an electric input, but the configuration sets no tariff.
Set the tariffs of electric energy first.
Save proccess is broken</source>
        <translation>Параметр %1 — вход электросчётчика, но в конфигурации не задан ни один тариф.
Сначала задайте тарифы электроэнергии.
Сохранение прервано</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Subsystem %1 can not be stored: a configuration holds at most %2 subsystems.</source>
        <translation>Подсистему %1 сохранить нельзя: конфигурация содержит не более %2 подсистем.</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Параметр </translation>
    </message>
    <message>
        <source> are founded in folowing systems:
</source>
        <translation> найден в следующих подсистемах:
</translation>
    </message>
    <message>
        <source>One parameter can`t repeating in different subsystems
Save proccess is broken</source>
        <translation>Один параметр не может входить в разные подсистемы
Сохранение прервано</translation>
    </message>
    <message>
        <source>To many parameters</source>
        <translation>Слишком много параметров</translation>
    </message>
    <message>
        <source>Vol/Powermeters</source>
        <translation>Объёмы/электросчётчики</translation>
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
        <source>Mass</source>
        <translation>Массы</translation>
    </message>
    <message>
        <source>Energies</source>
        <translation>Энергии</translation>
    </message>
</context>
<context>
    <name>QTarrifGrid</name>
    <message>
        <source>Dialog</source>
        <translation>Тарифы электроэнергии</translation>
    </message>
    <message>
        <source>Tarrifes</source>
        <translation>Тарифы</translation>
    </message>
    <message>
        <source>Add hour of switch the tarrif</source>
        <translation>Добавить час переключения тарифа</translation>
    </message>
    <message>
        <source>Remove hour of switch the tarrif</source>
        <translation>Удалить час переключения тарифа</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;Tarrifes Description:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- For 2 tarifes:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - Day tariff; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - Night tariff; &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- For 3 tarrifes:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - Pick tarrif; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - Half pick tarrif; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C3 - Night tarrif; &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;Описание тарифов:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- Для 2 тарифов:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - дневной тариф; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - ночной тариф; &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- Для 3 тарифов:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - пиковый тариф; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - полупиковый тариф; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C3 - ночной тариф; &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose a tarrif</source>
        <translation>Выберите тариф</translation>
    </message>
    <message>
        <source>Save selected tarrif</source>
        <translation>Сохранить выбранный тариф</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Особые дни</translation>
    </message>
    <message>
        <source>Add holiday</source>
        <translation>Добавить день</translation>
    </message>
    <message>
        <source>Remove holiday</source>
        <translation>Удалить день</translation>
    </message>
    <message>
        <source>Save and close</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <source>Decline and close</source>
        <translation>Отменить и закрыть</translation>
    </message>
</context>
<context>
    <name>QTarrifGridBase</name>
    <message>
        <source>Tarrifes of electric energy</source>
        <translation>Тарифы электроэнергии</translation>
    </message>
    <message>
        <source>Time (Hour)</source>
        <translation>Время (час)</translation>
    </message>
    <message>
        <source>Tarrif</source>
        <translation>Тариф</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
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
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Some maches values are founded.
Save process is broken</source>
        <translation>Найдены совпадающие часы.
Сохранение прервано</translation>
    </message>
    <message>
        <source>ERROR. Some maches values are founded</source>
        <translation>ОШИБКА. Найдены совпадающие часы</translation>
    </message>
    <message>
        <source>Some fields of table &quot;Tarrifes&quot; is empty.
Save process is breaking</source>
        <translation>Некоторые поля таблицы «Тарифы» не заполнены.
Сохранение прервано</translation>
    </message>
    <message>
        <source>Some fields of table &quot;Tarrifes&quot; is empty</source>
        <translation>Некоторые поля таблицы «Тарифы» не заполнены</translation>
    </message>
    <message>
        <source>The hour in row %1 of table &quot;Tarrifes&quot; is not a number from 0 to 23.
Save process is breaking</source>
        <translation>Час в строке %1 таблицы «Тарифы» должен быть числом от 0 до 23.
Сохранение прервано</translation>
    </message>
    <message>
        <source>ERROR. Wrong hour in row %1</source>
        <translation>ОШИБКА. Неверный час в строке %1</translation>
    </message>
    <message>
        <source>The tariff in row %1 of table &quot;Tarrifes&quot; is not one of C1, C2, C3, C4.
Save process is breaking</source>
        <translation>Тариф в строке %1 таблицы «Тарифы» должен быть одним из C1, C2, C3, C4.
Сохранение прервано</translation>
    </message>
    <message>
        <source>ERROR. Wrong tariff in row %1</source>
        <translation>ОШИБКА. Неверный тариф в строке %1</translation>
    </message>
    <message>
        <source>Tarrif &quot;</source>
        <translation>Тариф «</translation>
    </message>
    <message>
        <source>&quot; saved saccessfull</source>
        <translation>» успешно сохранён</translation>
    </message>
    <message>
        <source>Some fields of table &quot;Holidays&quot; is empty.
Save process is breaking</source>
        <translation>Некоторые поля таблицы «Особые дни» не заполнены.
Сохранение прервано</translation>
    </message>
    <message>
        <source>The date in row %1 of table &quot;Holidays&quot; is no day of the year (day.month, for example 05.01).
Save process is breaking</source>
        <translation>Дата в строке %1 таблицы «Особые дни» не является днём года (день.месяц, например 05.01).
Сохранение прервано</translation>
    </message>
    <message>
        <source>The day in row %1 of table &quot;Holidays&quot; is none of: %2.
Save process is breaking</source>
        <translation>День в строке %1 таблицы «Особые дни» должен быть одним из: %2.
Сохранение прервано</translation>
    </message>
</context>
<context>
    <name>QTarrifGridV741</name>
    <message>
        <source>Dialog</source>
        <translation>Тарифы электроэнергии</translation>
    </message>
    <message>
        <source>Tarrifes</source>
        <translation>Тарифы</translation>
    </message>
    <message>
        <source>Add hour of switch the tarrif</source>
        <translation>Добавить час переключения тарифа</translation>
    </message>
    <message>
        <source>Remove hour of switch the tarrif</source>
        <translation>Удалить час переключения тарифа</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;Tarrifes Description:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- For 2 tarifes:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - Day tariff; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - Night tariff; &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- For 3 tarrifes:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - Pick tarrif; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - Half pick tarrif; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C3 - Night tarrif; &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;Описание тарифов:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- Для 2 тарифов:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - дневной тариф; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - ночной тариф; &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;- Для 3 тарифов:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C1 - пиковый тариф; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C2 - полупиковый тариф; &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#f0f0f0;&quot;&gt;__&lt;/span&gt;# C3 - ночной тариф; &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose a tarrif</source>
        <translation>Выберите тариф</translation>
    </message>
    <message>
        <source>Save selected tarrif</source>
        <translation>Сохранить выбранный тариф</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Особые дни</translation>
    </message>
    <message>
        <source>Add holiday</source>
        <translation>Добавить день</translation>
    </message>
    <message>
        <source>Remove holiday</source>
        <translation>Удалить день</translation>
    </message>
    <message>
        <source>Save and close</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <source>Decline and close</source>
        <translation>Отменить и закрыть</translation>
    </message>
</context>
</TS>
