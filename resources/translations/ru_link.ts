<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QConnectParam</name>
    <message>
        <source>Connection</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>Velor-742 address</source>
        <translation>Адрес Velor-742</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>QRequest</name>
    <message>
        <source>Calibr const reading</source>
        <translation>Калибровочные константы — чтение</translation>
    </message>
    <message>
        <source>float sequence writing</source>
        <translation>Порядок байтов float — запись</translation>
    </message>
    <message>
        <source>New communication params: </source>
        <translation>Новые параметры связи: </translation>
    </message>
    <message>
        <source>Echo checking...</source>
        <translation>Проверка эха...</translation>
    </message>
    <message>
        <source>The firmware image %1 is missing. Nothing has been sent to the device</source>
        <translation>Образ прошивки %1 отсутствует. В прибор ничего не передано</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged. Nothing has been sent to the device</source>
        <translation>Образ прошивки %1 повреждён. В прибор ничего не передано</translation>
    </message>
    <message>
        <source>Start updating user interface</source>
        <translation>Начато обновление интерфейса пользователя</translation>
    </message>
    <message>
        <source>Boot string</source>
        <translation>Строка загрузчика</translation>
    </message>
    <message>
        <source>Start writing user interface</source>
        <translation>Начата запись интерфейса пользователя</translation>
    </message>
    <message>
        <source>Updating user interface successfull</source>
        <translation>Обновление интерфейса пользователя выполнено успешно</translation>
    </message>
    <message>
        <source>Updating user interface is finished whith ERRORS</source>
        <translation>Обновление интерфейса пользователя завершено с ОШИБКАМИ</translation>
    </message>
    <message>
        <source>User interface writing is finished whith ERRORS</source>
        <translation>Запись интерфейса пользователя завершена с ОШИБКАМИ</translation>
    </message>
    <message>
        <source>User interface writing successfull</source>
        <translation>Запись интерфейса пользователя выполнена успешно</translation>
    </message>
    <message>
        <source>Serial number reading</source>
        <translation>Заводской номер — чтение</translation>
    </message>
    <message>
        <source>Waiting </source>
        <translation>Ожидание </translation>
    </message>
    <message>
        <source>sec</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Structure of flowmeters describe writing</source>
        <translation>Описание расходомеров — запись</translation>
    </message>
    <message>
        <source>Structure of termometers describe writing</source>
        <translation>Описание термометров — запись</translation>
    </message>
    <message>
        <source>Structure of pressuremeters describe writing</source>
        <translation>Описание датчиков давления — запись</translation>
    </message>
    <message>
        <source>Scheme number writing</source>
        <translation>Номер схемы — запись</translation>
    </message>
    <message>
        <source>Units of P writing</source>
        <translation>Единицы давления — запись</translation>
    </message>
    <message>
        <source>Units of Q writing</source>
        <translation>Единицы энергии — запись</translation>
    </message>
    <message>
        <source>Description systems reading</source>
        <translation>Описание систем — чтение</translation>
    </message>
    <message>
        <source>Description systems writing</source>
        <translation>Описание систем — запись</translation>
    </message>
    <message>
        <source>Hours description writing</source>
        <translation>Описание часовых параметров — запись</translation>
    </message>
    <message>
        <source>calibr2 writing</source>
        <translation>calibr2 — запись</translation>
    </message>
    <message>
        <source>Does device support new rules?</source>
        <translation>Поддерживает ли прибор новые правила?</translation>
    </message>
    <message>
        <source>Interface version reading</source>
        <translation>Версия интерфейса — чтение</translation>
    </message>
    <message>
        <source>CRC calibr const reading</source>
        <translation>Контрольная сумма калибровочных констант — чтение</translation>
    </message>
    <message>
        <source>float sequence reading</source>
        <translation>Порядок байтов float — чтение</translation>
    </message>
    <message>
        <source>Calibr const</source>
        <translation>Калибровочные константы</translation>
    </message>
    <message>
        <source>Tcs const</source>
        <translation>Константы Tхв</translation>
    </message>
    <message>
        <source>Date report</source>
        <translation>Отчётные сутки</translation>
    </message>
    <message>
        <source>Description systems</source>
        <translation>Описание систем</translation>
    </message>
    <message>
        <source>Text description systems</source>
        <translation>Названия систем</translation>
    </message>
    <message>
        <source>Number of pattern</source>
        <translation>Номер шаблона</translation>
    </message>
    <message>
        <source>Change time seasons</source>
        <translation>Переход на сезонное время</translation>
    </message>
    <message>
        <source>Count systems configured from PC</source>
        <translation>Число систем, настроенных с ПК</translation>
    </message>
    <message>
        <source>Point of switching tarifes in days</source>
        <translation>Точки переключения тарифов</translation>
    </message>
    <message>
        <source>Table of changed days</source>
        <translation>Таблица особых дней</translation>
    </message>
    <message>
        <source>Array of changed days</source>
        <translation>Массив особых дней</translation>
    </message>
    <message>
        <source>Structure of use V</source>
        <translation>Структура использования V</translation>
    </message>
    <message>
        <source>Config of V</source>
        <translation>Конфигурация V</translation>
    </message>
    <message>
        <source>Structure of use T</source>
        <translation>Структура использования T</translation>
    </message>
    <message>
        <source>Config of T</source>
        <translation>Конфигурация T</translation>
    </message>
    <message>
        <source>Structure of use P</source>
        <translation>Структура использования P</translation>
    </message>
    <message>
        <source>Config of P</source>
        <translation>Конфигурация P</translation>
    </message>
    <message>
        <source>Structure of use G</source>
        <translation>Структура использования G</translation>
    </message>
    <message>
        <source>Config of G</source>
        <translation>Конфигурация G</translation>
    </message>
    <message>
        <source>Structure of use Q</source>
        <translation>Структура использования Q</translation>
    </message>
    <message>
        <source>Config of Q</source>
        <translation>Конфигурация Q</translation>
    </message>
    <message>
        <source>Structure of flowmeters describe</source>
        <translation>Описание расходомеров</translation>
    </message>
    <message>
        <source>Structure of termometers describe</source>
        <translation>Описание термометров</translation>
    </message>
    <message>
        <source>Structure of pressuremeters describe</source>
        <translation>Описание датчиков давления</translation>
    </message>
    <message>
        <source>Units of P</source>
        <translation>Единицы давления</translation>
    </message>
    <message>
        <source>Units of Q</source>
        <translation>Единицы энергии</translation>
    </message>
    <message>
        <source>Appendix parameters group </source>
        <translation>Группа параметров приложения </translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source> №</source>
        <translation> №</translation>
    </message>
    <message>
        <source>of appendix parameters reading</source>
        <translation>параметров приложения — чтение</translation>
    </message>
    <message>
        <source>Scheme number</source>
        <translation>Номер схемы</translation>
    </message>
    <message>
        <source>Scheme code</source>
        <translation>Код схемы</translation>
    </message>
    <message>
        <source>Patm</source>
        <translation>Pатм</translation>
    </message>
    <message>
        <source>Date of configuring</source>
        <translation>Дата настройки</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Текущая дата</translation>
    </message>
    <message>
        <source> writing</source>
        <translation> — запись</translation>
    </message>
    <message>
        <source> reading</source>
        <translation> — чтение</translation>
    </message>
    <message>
        <source>Opening the port %1</source>
        <translation>Открытие порта %1</translation>
    </message>
    <message>
        <source>Firmware record %1 of %2</source>
        <translation>Запись прошивки %1 из %2</translation>
    </message>
</context>
<context>
    <name>QSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation>Выберите прибор</translation>
    </message>
    <message>
        <source>Accept current device</source>
        <translation>Принять выбранный прибор</translation>
    </message>
    <message>
        <source>Decline current device</source>
        <translation>Отказаться от выбора прибора</translation>
    </message>
    <message>
        <source>Deice type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Velor-741</source>
        <translation>Velor-741</translation>
    </message>
    <message>
        <source>Velor-742 old rules</source>
        <translation>Velor-742 старые правила</translation>
    </message>
    <message>
        <source>Velor-742 new rules</source>
        <translation>Velor-742 новые правила</translation>
    </message>
    <message>
        <source>Velor-743</source>
        <translation>Velor-743</translation>
    </message>
</context>
</TS>
