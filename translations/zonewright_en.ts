<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Actions</name>
    <message>
        <source>Создать новый шаблон</source>
        <translation>Create a new template</translation>
    </message>
    <message>
        <source>Загрузить проект шаблона</source>
        <translation>Open a template project</translation>
    </message>
    <message>
        <source>Сохранить проект шаблона</source>
        <translation>Save the template project</translation>
    </message>
    <message>
        <source>Импорт шаблона из файла rmg (beta!)</source>
        <translation>Import a template from an rmg file (beta!)</translation>
    </message>
    <message>
        <source>Компилировать проект (Добавление шаблона в файл)</source>
        <translation>Compile the project (add the template to a file)</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Шаг вперед</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Создание локации</source>
        <translation>Create a zone</translation>
    </message>
    <message>
        <source>Создание перехода между локациями</source>
        <translation>Create a connection between zones</translation>
    </message>
    <message>
        <source>Удаление локации или перехода</source>
        <translation>Delete a zone or connection</translation>
    </message>
    <message>
        <source>Движение локации или перехода</source>
        <translation>Move a zone or connection</translation>
    </message>
    <message>
        <source>Копирование локации/перехода</source>
        <translation>Copy a zone/connection</translation>
    </message>
    <message>
        <source>Свойства шаблона. Чтобы попасть в свойства локации или перехода, щелкните по нему правой конпкой.</source>
        <translation>Template properties. To open the properties of a zone or connection, right-click it.</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Двигатся вверх</source>
        <translation>Scroll up</translation>
    </message>
    <message>
        <source>Двигатся вниз</source>
        <translation>Scroll down</translation>
    </message>
    <message>
        <source>Двигатся влево</source>
        <translation>Scroll left</translation>
    </message>
    <message>
        <source>Двигатся вправо</source>
        <translation>Scroll right</translation>
    </message>
    <message>
        <source>Вернутся в начало координат</source>
        <translation>Return to the origin</translation>
    </message>
    <message>
        <source>Readme&amp;help</source>
        <translation>Readme&amp;help</translation>
    </message>
    <message>
        <source>Проверка шаблона на наличие ошибок</source>
        <translation>Check the template for errors</translation>
    </message>
    <message>
        <source>Показать весь шаблон</source>
        <translation>Show the whole template</translation>
    </message>
    <message>
        <source>Упорядочить расположение</source>
        <translation>Tidy the layout</translation>
    </message>
    <message>
        <source>Сохранить изображение…</source>
        <translation>Save a picture…</translation>
    </message>
    <message>
        <source>Проблемы и баланс шаблона</source>
        <translation>Problems and balance of the template</translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation>Export…</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>число локаций</source>
        <translation>number of zones</translation>
    </message>
    <message>
        <source>общий размер</source>
        <translation>total size</translation>
    </message>
    <message>
        <source>городов с фортом</source>
        <translation>towns with a fort</translation>
    </message>
    <message>
        <source>городов без форта</source>
        <translation>towns without a fort</translation>
    </message>
    <message>
        <source>шахты: %1</source>
        <translation>mines: %1</translation>
    </message>
    <message>
        <source>шахты редких ресурсов</source>
        <translation>rare resource mines</translation>
    </message>
    <message>
        <source>ценность сокровищ</source>
        <translation>treasure value</translation>
    </message>
    <message>
        <source>Равноценные игроки: %1</source>
        <translation>Equivalent players: %1</translation>
    </message>
    <message>
        <source>Симметрия игроков проверена не до конца: шаблон слишком сложен для быстрой проверки, и часть равноценных игроков может быть не найдена</source>
        <translation>The players&apos; symmetry was not checked to the end: the template is too complex for a quick check, and some equivalent players may not have been found</translation>
    </message>
    <message>
        <source>Ни из одной стартовой локации не попасть в локации: %1</source>
        <translation>No start zone leads to the zones: %1</translation>
    </message>
    <message>
        <source>Локация %1 не соединена ни с одной другой локацией</source>
        <translation>Zone %1 is not connected to any other zone</translation>
    </message>
    <message>
        <source>Переход %1 соединяет локацию %2 с ней самой</source>
        <translation>Connection %1 joins zone %2 to itself</translation>
    </message>
    <message>
        <source>Локации %1 и %2 соединены несколькими переходами: %3</source>
        <translation>Zones %1 and %2 are joined by several connections: %3</translation>
    </message>
    <message>
        <source>Локация %1 не существует ни в одной игре по этому шаблону: людей от %2 до %3, игроков всего от %4 до %5</source>
        <translation>Zone %1 exists in no game of this template: %2 to %3 humans, %4 to %5 players in all</translation>
    </message>
    <message>
        <source>Проход %1 перехода %2 не существует ни в одной игре по этому шаблону: людей от %3 до %4, игроков всего от %5 до %6</source>
        <translation>Passage %1 of connection %2 exists in no game of this template: %3 to %4 humans, %5 to %6 players in all</translation>
    </message>
    <message>
        <source>В локации %1 нет сокровищ: все три группы пусты</source>
        <translation>Zone %1 has no treasure: all three groups are empty</translation>
    </message>
    <message>
        <source>Локации %1 стоят на одном узле сетки или на соседних узлах</source>
        <translation>Zones %1 stand on the same grid node or on neighbouring nodes</translation>
    </message>
    <message>
        <source>Обнаружена логическая ошибка.</source>
        <translation>A logical error was found.</translation>
    </message>
    <message>
        <source>Недопустимое количество игроков: %1</source>
        <translation>Invalid number of players: %1</translation>
    </message>
    <message>
        <source>У игрока %1 больше одной стартовой локации</source>
        <translation>Player %1 has more than one start zone</translation>
    </message>
    <message>
        <source>У игрока %1 есть замки, но этого игрока на карте нет</source>
        <translation>Player %1 owns towns, but this player is not on the map</translation>
    </message>
    <message>
        <source>У игрока %1 нет стартовой локации</source>
        <translation>Player %1 has no start zone</translation>
    </message>
    <message>
        <source>Локация %1: %2</source>
        <translation>Zone %1: %2</translation>
    </message>
    <message>
        <source>Не выбран ни один размер карты: в диапазон [%1, %2] не входит ни один размер</source>
        <translation>No map size is chosen: no size lies in the range [%1, %2]</translation>
    </message>
    <message>
        <source>Если локация является основной для игрока, то необходимо установить игрка-владельца</source>
        <translation>A player&apos;s start zone must have an owning player</translation>
    </message>
    <message>
        <source>У локации установлен владелец, но нет ни одного замка, принадлежащего ему</source>
        <translation>The zone has an owner, but no town belongs to the owner</translation>
    </message>
    <message>
        <source>Нет допустимых типов городов</source>
        <translation>No town types are allowed</translation>
    </message>
    <message>
        <source>Нет допустимых типов монстров</source>
        <translation>No monster types are allowed</translation>
    </message>
    <message>
        <source>Нет допустимых типов территории</source>
        <translation>No terrain types are allowed</translation>
    </message>
    <message>
        <source>У локации нет владельца, но есть города, которые не являются нейтральными</source>
        <translation>The zone has no owner, but some of its towns are not neutral</translation>
    </message>
    <message>
        <source>Территория совпадает по типу с замком, которого нет</source>
        <translation>The terrain matches a town that does not exist</translation>
    </message>
    <message>
        <source>Монстры из города, а городов нет</source>
        <translation>Monsters match the town, but there are no towns</translation>
    </message>
    <message>
        <source>Группа сокровищ #1, минимальная богатость больше максимальной</source>
        <translation>Treasure group #1: the minimum value is greater than the maximum</translation>
    </message>
    <message>
        <source>Группа сокровищ #2, минимальная богатость больше максимальной</source>
        <translation>Treasure group #2: the minimum value is greater than the maximum</translation>
    </message>
    <message>
        <source>Группа сокровищ #3, минимальная богатость больше максимальной</source>
        <translation>Treasure group #3: the minimum value is greater than the maximum</translation>
    </message>
    <message>
        <source>Локация существует только вместе с владельцем, но самого владельца нет</source>
        <translation>The zone exists only with its owner, but the zone has no owner</translation>
    </message>
    <message>
        <source>Локация существует только вместе с владельцем, но владелец и так обязательно существует. Вы можете убрать условие существования</source>
        <translation>The zone exists only with its owner, but the owner always exists anyway. You can remove the existence condition</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Доли игроков %1 неравны:</source>
        <translation>The shares of players %1 are unequal:</translation>
    </message>
    <message>
        <source>Разницу дают локации %1.</source>
        <translation>The difference comes from zones %1.</translation>
    </message>
    <message>
        <source>Локация %1 не соединена ни с одной другой локацией (переходы не перенесены при импорте, см. import-loss)</source>
        <translation>Zone %1 is not connected to any other zone (its passages were not carried over by the import, see import-loss)</translation>
    </message>
    <message>
        <source>У каждого игрока одна стартовая локация, и нет локаций игрока, которого нет на карте (проверка перед компиляцией).</source>
        <translation>Each player has one start zone, and no zone belongs to a player who is not on the map (the check before compiling).</translation>
    </message>
    <message>
        <source>Каждая локация проходит проверки окна локации.</source>
        <translation>Every zone passes the checks of the zone dialog.</translation>
    </message>
    <message>
        <source>Название шаблона можно записать в таблицу.</source>
        <translation>The template&apos;s name can be written into a table.</translation>
    </message>
    <message>
        <source>Шаблон выбран хотя бы для одного размера карты.</source>
        <translation>The template is chosen for at least one map size.</translation>
    </message>
    <message>
        <source>Из стартовых локаций можно попасть в каждую соединённую локацию.</source>
        <translation>Every connected zone can be reached from the start zones.</translation>
    </message>
    <message>
        <source>Каждая локация соединена хотя бы с одной другой.</source>
        <translation>Every zone is connected to at least one other.</translation>
    </message>
    <message>
        <source>Переход соединяет две разные локации.</source>
        <translation>A connection joins two different zones.</translation>
    </message>
    <message>
        <source>Две локации соединены не более чем одним переходом.</source>
        <translation>Two zones are joined by one connection at most.</translation>
    </message>
    <message>
        <source>Каждая локация существует хотя бы в одной игре по шаблону.</source>
        <translation>Every zone exists in at least one game of the template.</translation>
    </message>
    <message>
        <source>Каждый проход существует хотя бы в одной игре по шаблону.</source>
        <translation>Every passage exists in at least one game of the template.</translation>
    </message>
    <message>
        <source>Территория по типу замка выбрана только в локации с замком.</source>
        <translation>Terrain matching the town is chosen only in a zone with a town.</translation>
    </message>
    <message>
        <source>В локации с монстрами допустим хотя бы один тип монстров.</source>
        <translation>A zone with monsters allows at least one monster type.</translation>
    </message>
    <message>
        <source>В каждой локации, кроме стартовых, есть хотя бы одна группа сокровищ.</source>
        <translation>Every zone but the start zones has at least one treasure group.</translation>
    </message>
    <message>
        <source>Локации не стоят на одном узле сетки или на соседних узлах.</source>
        <translation>No two zones stand on the same node of the grid or on neighbouring nodes.</translation>
    </message>
    <message>
        <source>Доли игроков различаются не более чем на пятую часть.</source>
        <translation>The players&apos; shares differ by a fifth at most.</translation>
    </message>
    <message>
        <source>Импорт из таблицы сохранил всё, что в ней было.</source>
        <translation>The import from a table kept everything the table held.</translation>
    </message>
    <message>
        <source>Игроки с равноценными долями.</source>
        <translation>The players whose shares are equivalent.</translation>
    </message>
    <message>
        <source>Поиск равноценных игроков прошёл до конца.</source>
        <translation>The search for equivalent players went to the end.</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Ошибок не обнаружено</source>
        <translation>No errors found</translation>
    </message>
    <message>
        <source>Обнаружена логическая ошибка.</source>
        <translation>A logical error was found.</translation>
    </message>
    <message>
        <source>Недопустимое количество игроков: %1</source>
        <translation>Invalid number of players: %1</translation>
    </message>
    <message>
        <source>Стартовая локация %1 не принадлежит ни одному игроку</source>
        <translation>Start zone %1 belongs to no player</translation>
    </message>
    <message>
        <source>У игрока %1 больше одной стартовой локации</source>
        <translation>Player %1 has more than one start zone</translation>
    </message>
    <message>
        <source>У игрока %1 есть замки, но этого игрока на карте нет</source>
        <translation>Player %1 owns towns, but this player is not on the map</translation>
    </message>
    <message>
        <source>У игрока %1 нет стартовой локации</source>
        <translation>Player %1 has no start zone</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Проверяет игроков проекта шаблона: у каждого игрока одна стартовая локация и нет локаций отсутствующего игрока. Выводит первую найденную ошибку или сообщение, что ошибок нет.</source>
        <translation>Checks the players of a template project: one start zone for every player and no zone of an absent player. Prints the first error found, or that no errors were found.</translation>
    </message>
    <message>
        <source>использование: zonewright-cli КОМАНДА АРГУМЕНТЫ...
               zonewright-cli --version

команды:
</source>
        <translation>usage: zonewright-cli COMMAND ARGS...
       zonewright-cli --version

commands:
</translation>
    </message>
    <message>
        <source>
&apos;zonewright-cli КОМАНДА --help&apos; описывает команду и её параметры.
коды завершения: 0 успех, 1 проверка не пройдена (lint: найдена ошибка) или шаблон не найден, 2 неверный вызов, 3 файл не удалось прочитать, записать или понять
</source>
        <translation>
&apos;zonewright-cli COMMAND --help&apos; describes a command and its options.
exit codes: 0 success, 1 check failed (lint: an error found) or template not found, 2 wrong usage, 3 a file could not be read, written or understood
</translation>
    </message>
    <message>
        <source>недостаточно памяти для выполнения команды.</source>
        <translation>not enough memory to run the command.</translation>
    </message>
    <message>
        <source>check ПРОЕКТ.tpz</source>
        <translation>check PROJECT.tpz</translation>
    </message>
    <message>
        <source>dump ПРОЕКТ.tpz</source>
        <translation>dump PROJECT.tpz</translation>
    </message>
    <message>
        <source>list ТАБЛИЦА</source>
        <translation>list TABLE</translation>
    </message>
    <message>
        <source>compile ПРОЕКТ.tpz ТАБЛИЦА [--name НАЗВАНИЕ] [--replace #N | --add]</source>
        <translation>compile PROJECT.tpz TABLE [--name NAME] [--replace #N | --add]</translation>
    </message>
    <message>
        <source>import ТАБЛИЦА ШАБЛОН РЕЗУЛЬТАТ.tpz [--tidy] | import ТАБЛИЦА --all ПАПКА [--force] [--tidy]</source>
        <translation>import TABLE TEMPLATE OUT.tpz [--tidy] | import TABLE --all DIR [--force] [--tidy]</translation>
    </message>
    <message>
        <source>delete ТАБЛИЦА ШАБЛОН... | delete ТАБЛИЦА --all</source>
        <translation>delete TABLE TEMPLATE... | delete TABLE --all</translation>
    </message>
    <message>
        <source>lint ФАЙЛ... [--template #N|НАЗВАНИЕ] [--json]</source>
        <translation>lint FILE... [--template #N|NAME] [--json]</translation>
    </message>
    <message>
        <source>stats ФАЙЛ [--template #N|НАЗВАНИЕ] [--json]</source>
        <translation>stats FILE [--template #N|NAME] [--json]</translation>
    </message>
    <message>
        <source>layout ПРОЕКТ.tpz [РЕЗУЛЬТАТ.tpz]</source>
        <translation>layout PROJECT.tpz [OUT.tpz]</translation>
    </message>
    <message>
        <source>Название шаблона в таблице (по умолчанию — название проекта).</source>
        <translation>The template&apos;s name in the table (default: the project&apos;s).</translation>
    </message>
    <message>
        <source>НАЗВАНИЕ</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Заменяет шаблон #N (или шаблон с этим названием) вместо шаблона с названием проекта.</source>
        <translation>Replaces template #N (or the one of that name) instead of the one named like the template.</translation>
    </message>
    <message>
        <source>Добавляет шаблон, ничего не заменяя.</source>
        <translation>Appends the template without replacing any.</translation>
    </message>
    <message>
        <source>ПРОЕКТ.tpz</source>
        <translation>PROJECT.tpz</translation>
    </message>
    <message>
        <source>Проект шаблона.</source>
        <translation>The template project.</translation>
    </message>
    <message>
        <source>ТАБЛИЦА</source>
        <translation>TABLE</translation>
    </message>
    <message>
        <source>Таблица шаблонов; отсутствующая или пустая начинается с header.txt.</source>
        <translation>The template table; a missing or empty one starts as header.txt.</translation>
    </message>
    <message>
        <source>Проверяет проект и добавляет его шаблон в конец ТАБЛИЦЫ, заменяя шаблон с тем же названием. Если шаблонов с этим названием несколько, --replace выбирает заменяемый, а --add сохраняет их все.</source>
        <translation>Checks the project and adds its template at the end of TABLE, replacing the template of the same name. When several templates have that name, --replace chooses the one to replace or --add keeps them all.</translation>
    </message>
    <message>
        <source>ожидаются ПРОЕКТ.tpz и ТАБЛИЦА</source>
        <translation>expected PROJECT.tpz and TABLE</translation>
    </message>
    <message>
        <source>--replace и --add исключают друг друга</source>
        <translation>--replace and --add exclude each other</translation>
    </message>
    <message>
        <source>ПРОЕКТ.tpz и ТАБЛИЦА — один и тот же файл</source>
        <translation>PROJECT.tpz and TABLE are the same file</translation>
    </message>
    <message>
        <source>Удаляет все шаблоны таблицы.</source>
        <translation>Deletes every template of the table.</translation>
    </message>
    <message>
        <source>Таблица шаблонов.</source>
        <translation>The template table.</translation>
    </message>
    <message>
        <source>ШАБЛОН</source>
        <translation>TEMPLATE</translation>
    </message>
    <message>
        <source>#N (с 1) или название шаблона.</source>
        <translation>#N (from 1) or a template name.</translation>
    </message>
    <message>
        <source>[ШАБЛОН...]</source>
        <translation>[TEMPLATE...]</translation>
    </message>
    <message>
        <source>Удаляет из ТАБЛИЦЫ указанные шаблоны (#N или название) или все шаблоны.</source>
        <translation>Deletes the named templates (#N or a name), or all of them, from TABLE.</translation>
    </message>
    <message>
        <source>ожидается ТАБЛИЦА</source>
        <translation>expected TABLE</translation>
    </message>
    <message>
        <source>с --all ШАБЛОН не указывается</source>
        <translation>--all takes no TEMPLATE</translation>
    </message>
    <message>
        <source>ожидается ШАБЛОН... или --all</source>
        <translation>expected TEMPLATE... or --all</translation>
    </message>
    <message>
        <source>Выводит проект шаблона одним объектом JSON (UTF-8), ключи которого — названия полей шаблона, локаций и переходов.</source>
        <translation>Prints a template project as one JSON object (UTF-8) whose keys are the names of the template&apos;s, zones&apos; and connections&apos; fields.</translation>
    </message>
    <message>
        <source>не удалось вывести JSON: ошибка записи в стандартный вывод</source>
        <translation>could not print the JSON: writing to standard output failed</translation>
    </message>
    <message>
        <source>Импортирует все шаблоны ТАБЛИЦЫ в ПАПКУ, каждый в свой проект.</source>
        <translation>Imports every template of TABLE into DIR, one project each.</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>С --all: заменяет проекты, которые уже есть в ПАПКЕ.</source>
        <translation>With --all: replaces projects that already exist in DIR.</translation>
    </message>
    <message>
        <source>Упорядочивает расположение каждого импортированного шаблона, как команда &apos;layout&apos;.</source>
        <translation>Tidies the layout of each imported template, as the &apos;layout&apos; command does.</translation>
    </message>
    <message>
        <source>[ШАБЛОН]</source>
        <translation>[TEMPLATE]</translation>
    </message>
    <message>
        <source>РЕЗУЛЬТАТ.tpz</source>
        <translation>OUT.tpz</translation>
    </message>
    <message>
        <source>Проект, который нужно записать.</source>
        <translation>The project to write.</translation>
    </message>
    <message>
        <source>[РЕЗУЛЬТАТ.tpz]</source>
        <translation>[OUT.tpz]</translation>
    </message>
    <message>
        <source>Импортирует из ТАБЛИЦЫ шаблон #N или шаблон с этим названием, расставляет его локации и сохраняет как проект. С --all импортирует все шаблоны в ПАПКУ, называя файлы по шаблонам и расставляя их один за другим, как редактор; существующие файлы остаются, если не указан --force. С --tidy расположение каждого такого шаблона затем упорядочивается (слишком большой для этого шаблон не записывается). Данные, которые проект не может сохранить, перечисляются в предупреждениях.</source>
        <translation>Imports template #N or the template of that name from TABLE, lays it out and saves it as a project. With --all, imports every template into DIR, named after the templates, laid out one after another as the editor does; existing files stay unless --force. With --tidy, each template so laid out is then given the tidy layout (a template too large for it is not written). Data the project cannot keep is listed in warnings.</translation>
    </message>
    <message>
        <source>с --all указываются только ТАБЛИЦА и ПАПКА</source>
        <translation>--all takes TABLE and DIR only</translation>
    </message>
    <message>
        <source>--force указывается вместе с --all</source>
        <translation>--force goes with --all</translation>
    </message>
    <message>
        <source>ожидаются ТАБЛИЦА, ШАБЛОН и РЕЗУЛЬТАТ.tpz</source>
        <translation>expected TABLE, TEMPLATE and OUT.tpz</translation>
    </message>
    <message>
        <source>ТАБЛИЦА и РЕЗУЛЬТАТ.tpz — один и тот же файл</source>
        <translation>TABLE and OUT.tpz are the same file</translation>
    </message>
    <message>
        <source>Проект, который нужно записать; если не указан, сам ПРОЕКТ.tpz.</source>
        <translation>The project to write; PROJECT.tpz itself when omitted.</translation>
    </message>
    <message>
        <source>Упорядочивает расположение проекта шаблона: заново расставляет его локации по сетке так, чтобы схему было легко читать: каждая локация в узле, никакие две локации не стоят в одном или соседних узлах, соединённые локации рядом, переходы почти не пересекаются, стартовые локации остаются на тех сторонах, где были; один и тот же проект всегда даёт одно и то же расположение. Меняются только положения локаций. Проект заменяется целиком или не заменяется вовсе; слишком большой шаблон не упорядочивается, и ничего не записывается.</source>
        <translation>Gives a template project the tidy layout, which re-places its zones on the grid so that it reads well: every zone on a node, no two zones on the same or neighbouring nodes, connected zones close, few crossing connections, the start zones on the sides where they were; the same project always gives the same layout. Only the zones&apos; positions change. The project is replaced whole or not at all; a template too large to lay out is refused and nothing is written.</translation>
    </message>
    <message>
        <source>ожидается ПРОЕКТ.tpz и не более одного РЕЗУЛЬТАТ.tpz</source>
        <translation>expected PROJECT.tpz and at most one OUT.tpz</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>сведения</source>
        <translation>info</translation>
    </message>
    <message>
        <source>В таблице — только шаблон #N (с 1) или шаблон с этим названием; проект всегда проверяется целиком.</source>
        <translation>In a table, only template #N (from 1) or the template of that name; a project is always checked whole.</translation>
    </message>
    <message>
        <source>#N|НАЗВАНИЕ</source>
        <translation>#N|NAME</translation>
    </message>
    <message>
        <source>Выводит один массив JSON с находками вместо строк текста.</source>
        <translation>Prints one JSON array of findings instead of text lines.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Проект шаблона (.tpz) или таблица шаблонов.</source>
        <translation>A template project (.tpz) or a template table.</translation>
    </message>
    <message>
        <source>ФАЙЛ...</source>
        <translation>FILE...</translation>
    </message>
    <message>
        <source>ожидается хотя бы один ФАЙЛ</source>
        <translation>expected at least one FILE</translation>
    </message>
    <message>
        <source>не удалось вывести результат: ошибка записи в стандартный вывод</source>
        <translation>не удалось вывести результат: ошибка записи в стандартный вывод</translation>
    </message>
    <message>
        <source>Перечисляет шаблоны таблицы, по одному в строке: номер, название, смещение начала и длина в байтах через табуляцию. Управляющие символы в названиях выводятся экранированными (\t, \x1b).</source>
        <translation>Lists the templates of a table, one a line: number, name, start offset and byte length, separated by tabs. Control characters in names are printed escaped (\t, \x1b).</translation>
    </message>
    <message>
        <source>ожидается одна ТАБЛИЦА</source>
        <translation>expected one TABLE</translation>
    </message>
    <message>
        <source>ожидается один ПРОЕКТ.tpz</source>
        <translation>expected one PROJECT.tpz</translation>
    </message>
    <message>
        <source>--zoom должен быть от 0 до 5, а не «%1»</source>
        <translation>--zoom must be 0..5, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--origin должен быть X,Y (целые числа), а не «%1»</source>
        <translation>--origin must be X,Y (whole numbers), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size должен быть ШxВ, каждое от 1 до %1, а не «%2»</source>
        <translation>--size must be WxH, each 1..%1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Масштаб (по умолчанию 2; при 0 сетка крупнее всего).</source>
        <translation>Zoom level (default 2; 0 shows the grid largest).</translation>
    </message>
    <message>
        <source>Узел сетки в левом верхнем углу (по умолчанию 0,0).</source>
        <translation>Grid node in the top-left node position (default 0,0).</translation>
    </message>
    <message>
        <source>Размер изображения в пикселях (по умолчанию 841x519).</source>
        <translation>Picture size in pixels (default 841x519).</translation>
    </message>
    <message>
        <source>ШxВ</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>РЕЗУЛЬТАТ.png</source>
        <translation>OUT.png</translation>
    </message>
    <message>
        <source>для рисования нужен графический объект приложения</source>
        <translation>drawing needs a graphical application object</translation>
    </message>
    <message>
        <source>размер</source>
        <translation>size</translation>
    </message>
    <message>
        <source>города с фортом</source>
        <translation>castles</translation>
    </message>
    <message>
        <source>города без форта</source>
        <translation>towns</translation>
    </message>
    <message>
        <source>ценность сокровищ</source>
        <translation>treasure value</translation>
    </message>
    <message>
        <source>В шаблоне нет стартовых локаций игроков.</source>
        <translation>The template has no start zones of players.</translation>
    </message>
    <message>
        <source>Стартовые локации</source>
        <translation>Start zones</translation>
    </message>
    <message>
        <source>Стартовая локация:</source>
        <translation>Start zone:</translation>
    </message>
    <message>
        <source>  монстры</source>
        <translation>  monster strength</translation>
    </message>
    <message>
        <source>Территория:</source>
        <translation>Territory:</translation>
    </message>
    <message>
        <source>  локации</source>
        <translation>  zones</translation>
    </message>
    <message>
        <source>  спорные локации</source>
        <translation>  contested zones</translation>
    </message>
    <message>
        <source>  переходов</source>
        <translation>  connections crossed</translation>
    </message>
    <message>
        <source>  охрана</source>
        <translation>  guard total</translation>
    </message>
    <message>
        <source>путь с наименьшей охраной проходит через стража прохода</source>
        <translation>the least guarded route passes a border guard</translation>
    </message>
    <message>
        <source>Равноценных игроков нет</source>
        <translation>No equivalent players</translation>
    </message>
    <message>
        <source>Симметрия проверена не до конца: часть равноценных игроков может быть не найдена</source>
        <translation>The symmetry was not checked to the end: some equivalent players may not have been found</translation>
    </message>
    <message>
        <source>Шаблон #N (с 1) или шаблон с этим названием; нужен для таблицы из нескольких шаблонов.</source>
        <translation>Template #N (from 1) or the template of that name; needed for a table of several templates.</translation>
    </message>
    <message>
        <source>Выводит один объект JSON вместо таблицы.</source>
        <translation>Prints one JSON object instead of the table.</translation>
    </message>
    <message>
        <source>ожидается один ФАЙЛ</source>
        <translation>expected one FILE</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>использование: zonewright-cli %1</source>
        <translation>usage: zonewright-cli %1</translation>
    </message>
    <message>
        <source>параметр «%1» указан больше одного раза</source>
        <translation>option &apos;%1&apos; given more than once</translation>
    </message>
    <message>
        <source>в таблице нет шаблона %1</source>
        <translation>the table has no template %1</translation>
    </message>
    <message>
        <source>в таблице несколько шаблонов с названием %1 (%2); укажите --replace &apos;#N&apos;, чтобы заменить один из них, или --add, чтобы добавить ещё один.</source>
        <translation>the table holds several templates named %1 (%2); give --replace &apos;#N&apos; to replace one of them, or --add to add one more.</translation>
    </message>
    <message>
        <source>%1 заменил бы ТАБЛИЦУ</source>
        <translation>%1 would replace TABLE</translation>
    </message>
    <message>
        <source>Файл %1 уже существует; --force заменяет существующие файлы.</source>
        <translation>The file %1 already exists; --force replaces existing files.</translation>
    </message>
    <message>
        <source>шаблон #%1 %2: </source>
        <translation>template #%1 %2: </translation>
    </message>
    <message>
        <source>локации %1</source>
        <translation>zones %1</translation>
    </message>
    <message>
        <source>переходы %1</source>
        <translation>connections %1</translation>
    </message>
    <message>
        <source>записан %1 (%2x%3, масштаб %4, начало %5,%6)</source>
        <translation>wrote %1 (%2x%3, zoom %4, origin %5,%6)</translation>
    </message>
    <message>
        <source>шахты: %1</source>
        <translation>mines: %1</translation>
    </message>
    <message>
        <source>Игрок %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Путь к игроку %1:</source>
        <translation>Route to player %1:</translation>
    </message>
    <message>
        <source>Игрок %1: территория %2</source>
        <translation>Player %1: territory %2</translation>
    </message>
    <message>
        <source>; спорные %1</source>
        <translation>; contested %1</translation>
    </message>
    <message>
        <source>Равноценные игроки: %1</source>
        <translation>Equivalent players: %1</translation>
    </message>
    <message>
        <source>%1: шаблонов в таблице — %2; выберите один параметром --template: %3</source>
        <translation>%1 holds %2 templates; choose one with --template: %3</translation>
    </message>
    <message>
        <source>предупреждение: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>render ПРОЕКТ.tpz РЕЗУЛЬТАТ.png|РЕЗУЛЬТАТ.svg [--zoom 0..5] [--origin X,Y] [--size ШxВ] [--fit]</source>
        <translation>render PROJECT.tpz OUT.png|OUT.svg [--zoom 0..5] [--origin X,Y] [--size WxH] [--fit]</translation>
    </message>
    <message>
        <source>ожидаются ПРОЕКТ.tpz и РЕЗУЛЬТАТ.png (или РЕЗУЛЬТАТ.svg)</source>
        <translation>expected PROJECT.tpz and OUT.png (or OUT.svg)</translation>
    </message>
    <message>
        <source>--fit сам выбирает начало</source>
        <translation>--fit picks the origin itself</translation>
    </message>
    <message>
        <source>--fit вместе с --size сам выбирает масштаб</source>
        <translation>--fit with --size picks the zoom itself</translation>
    </message>
    <message>
        <source>Выбирает начало и размер так, чтобы были видны все локации с полем в один узел; вместе с --size выбирает масштаб и начало так, чтобы все локации поместились в этот размер.</source>
        <translation>Chooses origin and size to show every zone with one node of margin; with --size, chooses zoom and origin to fit every zone into that size.</translation>
    </message>
    <message>
        <source>Изображение, которое нужно записать: SVG, если имя оканчивается на .svg, иначе PNG.</source>
        <translation>The picture to write: SVG when the name ends in .svg, else PNG.</translation>
    </message>
    <message>
        <source>Рисует изображение схемы проекта шаблона в файл PNG или SVG.</source>
        <translation>Draws the canvas picture of a template project into a PNG or SVG file.</translation>
    </message>
    <message>
        <source>ПРОЕКТ.tpz и изображение — один и тот же файл</source>
        <translation>PROJECT.tpz and the picture are the same file</translation>
    </message>
    <message>
        <source>РЕЗУЛЬТАТ.html</source>
        <translation>OUT.html</translation>
    </message>
    <message>
        <source>Страница, которую нужно записать.</source>
        <translation>The page to write.</translation>
    </message>
    <message>
        <source>ожидаются ФАЙЛ и РЕЗУЛЬТАТ.html</source>
        <translation>expected FILE and OUT.html</translation>
    </message>
    <message>
        <source>ФАЙЛ и РЕЗУЛЬТАТ.html — один и тот же файл</source>
        <translation>FILE and OUT.html are the same file</translation>
    </message>
    <message>
        <source>sheet ФАЙЛ [--template #N|НАЗВАНИЕ] [--tidy] РЕЗУЛЬТАТ.html</source>
        <translation>sheet FILE [--template #N|NAME] [--tidy] OUT.html</translation>
    </message>
    <message>
        <source>Сначала упорядочивает расположение шаблона, как команда &apos;layout&apos;; без него на странице положения из ФАЙЛА.</source>
        <translation>Lays the template out tidily first, as the &apos;layout&apos; command does; without it the page keeps the positions of FILE.</translation>
    </message>
    <message>
        <source>Записывает одну самодостаточную страницу HTML, представляющую шаблон: его название, размеры карты и игроков, изображение (встроенный SVG) с условными обозначениями, таблицы локаций и переходов, отчёт о балансе и находки анализа. Страница не ссылается на другие файлы, работает без сети и печатается на A4. ФАЙЛ — проект или таблица, шаблон которой импортируется и расставляется, как командой &apos;import&apos;. С --tidy расположение шаблона сначала упорядочивается, как командой &apos;layout&apos; (слишком большой шаблон не упорядочивается, и ничего не записывается); без него на странице положения локаций из ФАЙЛА.</source>
        <translation>Writes one self-contained HTML page that presents a template: its name, map sizes and players, the picture (inline SVG) with its legend, the tables of zones and connections, the balance report and the analysis&apos; findings. The page refers to no other file, works offline and prints on A4. FILE is a project, or a table whose template is imported and laid out as by &apos;import&apos;. With --tidy the template is first laid out tidily, as by &apos;layout&apos; (a template too large to lay out is refused and nothing is written); without it the page keeps the zones&apos; positions of FILE.</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»; может быть, «%2»?</source>
        <translation>unknown command &apos;%1&apos;; did you mean &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>использование: zonewright-cli КОМАНДА АРГУМЕНТЫ... (&apos;zonewright-cli --help&apos; перечисляет команды)</source>
        <translation>usage: zonewright-cli COMMAND ARGUMENTS... (&apos;zonewright-cli --help&apos; lists the commands)</translation>
    </message>
    <message>
        <source>заменён #%1, теперь это #%2 (%3)</source>
        <translation>replaced #%1, now #%2 (%3)</translation>
    </message>
    <message>
        <source>добавлен как #%1 (%2)</source>
        <translation>added as #%1 (%2)</translation>
    </message>
    <message>
        <source>удалены все шаблоны таблицы: %1</source>
        <translation>deleted all the table&apos;s templates: %1</translation>
    </message>
    <message>
        <source>удалён %1</source>
        <translation>deleted %1</translation>
    </message>
    <message>
        <source>удалены %1</source>
        <translation>deleted %1</translation>
    </message>
    <message>
        <source>это таблица шаблонов; сначала импортируйте шаблон (zonewright-cli import ТАБЛИЦА &apos;#N&apos; ПРОЕКТ.tpz)</source>
        <translation>this is a template table; import a template first (zonewright-cli import TABLE &apos;#N&apos; PROJECT.tpz)</translation>
    </message>
    <message>
        <source>записан %1 (локаций: %2)</source>
        <translation>wrote %1 (%2 zones)</translation>
    </message>
    <message>
        <source>при размере %1x%2 даже в масштабе %3 не все локации помещаются в изображение: за его краем %4 из %5</source>
        <translation>at %1x%2 not every zone fits into the picture even at zoom %3: %4 of %5 lie beyond its edge</translation>
    </message>
    <message>
        <source>«%1» — не номер шаблона: после # пишется номер шаблона в таблице, с 1 (&apos;#1&apos;)</source>
        <translation>&apos;%1&apos; is no template number: # is followed by the template&apos;s number in the table, from 1 (&apos;#1&apos;)</translation>
    </message>
    <message>
        <source>в таблице нет шаблона %1; шаблонов в ней — %2</source>
        <translation>the table has no template %1; it holds %2</translation>
    </message>
    <message>
        <source>в таблице несколько шаблонов с названием %1 (%2); выберите один по номеру, например &apos;#%3&apos;</source>
        <translation>several templates of the table are named %1 (%2); pick one by its number, for example &apos;#%3&apos;</translation>
    </message>
    <message>
        <source>; шаблон по номеру выбирается так: &apos;#%1&apos;</source>
        <translation>; to pick a template by its number, write &apos;#%1&apos;</translation>
    </message>
    <message>
        <source>Локации игрока с его городом</source>
        <translation>Player&apos;s zones with their town</translation>
    </message>
    <message>
        <source>Локация игрока с его городом считается его стартовой: от неё считаются территория и пути</source>
        <translation>A player&apos;s zone holding the player&apos;s town counts as the player&apos;s start zone for territory and routes</translation>
    </message>
    <message>
        <source>Выводит отчёт о балансе одного шаблона: для каждого игрока со стартовой локацией — что есть в стартовой локации, территорию игрока и пути к остальным игрокам; затем — какие игроки равноценны. ФАЙЛ — проект или таблица, шаблон которой импортируется и расставляется, как командой &apos;import&apos;.

Территория игрока — локации, которые строго ближе (по числу пройденных переходов) к его стартовым локациям, чем к стартовым локациям любого другого игрока, включая сами стартовые локации; локация на одинаковом наименьшем расстоянии от нескольких игроков спорная и не принадлежит никому из них. Локации — число локаций территории; размер, города с фортом, города без форта, шахты (дерево, ртуть, руда, сера, кристаллы, самоцветы, золото) и ценность сокровищ (по трём группам сокровищ, (low + high) / 2 x density) суммируются по ней. К каждому другому игроку: наименьшее число переходов между стартовыми локациями и охрана пути — наименьшая по путям сумма самых слабых проходов каждого перехода (широкий проход считается за 0); путь с такой суммой через стража прохода таблица отмечает знаком *.

--json: один объект с &apos;players&apos; — массивом объектов с ключами player, startZones, ownedTownZones (локации игрока с его городом, не стартовые: от них территория и пути считаются так же, как от стартовых), territory и contested (номера локаций с 1, как их показывает редактор), zones, size, castles, towns, mines (семь чисел), treasure, distance, routeGuard и borderGuard (объекты с номером другого игрока в качестве ключа; null, если пути к нему нет) и start (размер, castles, towns, mines, treasure и monsterStrength 0..3 первой стартовой локации); &apos;symmetry&apos; — классы равноценных игроков (массивы номеров игроков, одиночные игроки тоже); и &apos;symmetryComplete&apos; — false, если поиск равноценных игроков сдался на слишком сложном шаблоне.</source>
        <translation>Prints the balance report of one template: for every player with a start zone, what the start zone holds, the player&apos;s territory and the routes toward the other players; then which players are equivalent. FILE is a project, or a table whose template is imported and laid out as by &apos;import&apos;.

A player&apos;s territory is the zones strictly nearer (in connections crossed) to the player&apos;s start zones than to any other player&apos;s, the start zones included; a zone at the same nearest distance from several players is contested and belongs to none of them. Zones count the territory&apos;s zones; size, castles (towns with a fort), towns (without a fort), mines (wood, mercury, ore, sulfur, crystals, gems, gold) and treasure (over the three treasure groups, (low + high) / 2 x density) are totals over it. Toward each other player: the fewest connections crossed between the start zones, and the route guard, the smallest total over the routes of each connection&apos;s weakest passage (a wide passage counts 0); the table marks with * a route of that total through a border guard.

--json: one object with &apos;players&apos;, an array of objects with the keys player, startZones, ownedTownZones (the player&apos;s zones other than start zones that hold the player&apos;s town: territory and routes count from them as from the start zones), territory and contested (zone numbers from 1, as the editor shows them), zones, size, castles, towns, mines (seven numbers), treasure, distance, routeGuard and borderGuard (objects keyed by the other player&apos;s number; null when no route joins them), and start (the first start zone&apos;s size, castles, towns, mines, treasure and monsterStrength 0..3); &apos;symmetry&apos;, the classes of equivalent players (arrays of player numbers, single players included); and &apos;symmetryComplete&apos;, false when the search for equivalent players gave up on a template too complex for it.</translation>
    </message>
    <message>
        <source>локации слишком далеко друг от друга для одного изображения (%1x%2 пикселей, а можно не больше %3 мегапикселей); укажите --size вместе с --fit или --origin и --size</source>
        <translation>the zones are too far apart for one picture (%1x%2 pixels, at most %3 megapixels allowed); give --size with --fit, or --origin and --size</translation>
    </message>
    <message>
        <source>изображение %1x%2 пикселей больше допустимых %3 мегапикселей; укажите меньший --size</source>
        <translation>a picture of %1x%2 pixels is larger than the %3 megapixels allowed; give a smaller --size</translation>
    </message>
    <message>
        <source>Проверяет шаблоны: что помешает их компилировать или играть по ним, что почти всегда ошибка и равны ли силы игроков. ФАЙЛ, начинающийся как проект, читается как проект; любой другой файл читается как таблица, и проверяются все её шаблоны (каждый импортируется и расставляется, как командой &apos;import&apos;).

Текст: по строке на находку,
  ФАЙЛ[#N НАЗВАНИЕ]: важность: [id] сообщение (локации 3, 7; переходы 2)
где #N НАЗВАНИЕ указывает шаблон таблицы, локации и переходы нумеруются с 1, как их показывает редактор, а перевод строки в сообщении заменяется пробелом. Важность: ошибка, предупреждение, сведения.

--json: один массив объектов с ключами file, template (номер в таблице, null для проекта), name, id, severity (error, warning, info), message (переводы строк как \r), zones и connections (номера с 1).

Id: %1.

Файл, который не удалось прочитать, таблица без шаблонов или без запрошенного шаблона и шаблон, который не удалось импортировать, выводят по строке в stderr; остальные файлы всё равно проверяются. Название из --template, которое носят несколько шаблонов таблицы, — неверный вызов: выводятся их номера, а остальные файлы всё равно проверяются. Код завершения: 2 при неверном вызове (в том числе при таком названии), иначе 3, если что-то не удалось прочитать, иначе 1, если среди находок есть ошибка, иначе 0.</source>
        <translation>Checks templates for what would stop them from compiling or working in the game, what is almost always a mistake, and the balance between the players. A FILE that starts like a project is read as one; any other file is read as a table, whose templates are all checked (each imported and laid out as by &apos;import&apos;).

Text: one line per finding,
  FILE[#N NAME]: severity: [id] message (zones 3, 7; connections 2)
where #N NAME names a table&apos;s template, zones and connections are numbered from 1 as the editor shows them, and a line break in the message is a space. Severities: error, warning, info.

--json: one array of objects with the keys file, template (the number in the table, null for a project), name, id, severity (error, warning, info), message (line breaks as \r), zones and connections (numbers from 1).

Ids: %1.

A file that cannot be read, a table that lists no template or not the one asked for, and a template the import refuses each print one line on stderr; the other files are still checked. A --template name that several templates of a table share is wrong usage: their numbers are printed, and the other files are still checked. Exit code: 2 for wrong usage (such a name included), else 3 when anything could not be read, else 1 when a finding is an error, else 0.</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>предупреждения</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>formats [--json]</source>
        <translation>formats [--json]</translation>
    </message>
    <message>
        <source>export ФАЙЛ [--template #N|НАЗВАНИЕ] [--format ИД] РЕЗУЛЬТАТ [--force]</source>
        <translation>export FILE [--template #N|NAME] [--format ID] OUT [--force]</translation>
    </message>
    <message>
        <source>Формат результата (&apos;zonewright-cli formats&apos; перечисляет их); без него формат следует из имени РЕЗУЛЬТАТА.</source>
        <translation>The format of the output (&apos;zonewright-cli formats&apos; lists them); without it the format follows the name of OUT.</translation>
    </message>
    <message>
        <source>ИД</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Заменяет РЕЗУЛЬТАТ, если он уже есть.</source>
        <translation>Replaces OUT when it exists.</translation>
    </message>
    <message>
        <source>РЕЗУЛЬТАТ</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>Файл, который нужно записать.</source>
        <translation>The file to write.</translation>
    </message>
    <message>
        <source>Записывает шаблон ФАЙЛА в другом формате: таблицей шаблонов игры, проектом, изображением PNG или SVG, страницей HTML или JSON (&apos;zonewright-cli formats&apos; перечисляет форматы). ФАЙЛ — проект или таблица, шаблон которой импортируется, как командой &apos;import&apos;. РЕЗУЛЬТАТ записывается целиком или не записывается вовсе; существующий заменяется только с --force. Что формат результата не может сохранить, выводится предупреждениями.</source>
        <translation>Writes the template of FILE in another format: as a game template table, a project, a PNG or SVG picture, an HTML page or JSON (&apos;zonewright-cli formats&apos; lists the formats). FILE is a project, or a table whose template is imported as by &apos;import&apos;. OUT is written whole or not at all; an existing one is replaced only with --force. What the output&apos;s format cannot hold is printed as warnings.</translation>
    </message>
    <message>
        <source>ожидаются ФАЙЛ и РЕЗУЛЬТАТ</source>
        <translation>expected FILE and OUT</translation>
    </message>
    <message>
        <source>ФАЙЛ и РЕЗУЛЬТАТ — один и тот же файл</source>
        <translation>FILE and OUT are the same file</translation>
    </message>
    <message>
        <source>записан %1 (%2)</source>
        <translation>wrote %1 (%2)</translation>
    </message>
    <message>
        <source>Выводит форматы массивом JSON (UTF-8).</source>
        <translation>Prints the formats as a JSON array (UTF-8).</translation>
    </message>
    <message>
        <source>Перечисляет форматы файлов шаблонов, по одному в строке: идентификатор (для &apos;export --format&apos;), название, шаблоны имён файлов и что формат умеет, через табуляцию.</source>
        <translation>Lists the formats of template files, one a line: the id (for &apos;export --format&apos;), the name, the file-name patterns and what the format can do, separated by tabs.</translation>
    </message>
    <message>
        <source>команда не принимает аргументов</source>
        <translation>the command takes no arguments</translation>
    </message>
</context>
<context>
    <name>Compile</name>
    <message>
        <source>Название шаблона не может быть пустым.</source>
        <translation>The template name cannot be empty.</translation>
    </message>
    <message>
        <source>Название шаблона не может содержать табуляцию или перевод строки.</source>
        <translation>The template name cannot contain a tab or a line break.</translation>
    </message>
    <message>
        <source>Название шаблона содержит символы, которых нет в кодировке Windows-1251.</source>
        <translation>The template name contains characters that the Windows-1251 encoding does not have.</translation>
    </message>
    <message>
        <source>Название шаблона длиннее %1 байт: игра его не найдёт в таблице.</source>
        <translation>The template name is longer than %1 bytes: the game will not find it in the table.</translation>
    </message>
    <message>
        <source>Название шаблона не может содержать управляющие символы (%1).</source>
        <translation>The template name cannot contain control characters (%1).</translation>
    </message>
</context>
<context>
    <name>EditingTools</name>
    <message>
        <source>Здесь уже есть локация. Во избежание пересечения и совпадания локаций, размещение их в одной, а также соседних узлах запрещено.</source>
        <translation>There is already a zone here. To keep zones from overlapping, two zones may not be placed on the same node or on neighbouring nodes.</translation>
    </message>
    <message>
        <source>Нет локации. Чтобы создать переход, щелкните на локацию, затем не отпуская кнопку перетащите на другую локацию, затем отпустите.</source>
        <translation>No zone here. To create a connection, click a zone, drag to another zone while holding the button, then release it.</translation>
    </message>
    <message>
        <source>Слишком много переходов между этими локациями</source>
        <translation>Too many connections between these zones</translation>
    </message>
    <message>
        <source>Этот переход уже существует</source>
        <translation>This connection already exists</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить локацию и все соединенные с ней переходы?</source>
        <translation>Do you really want to delete the zone and all connections to it?</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить переход?</source>
        <translation>Do you really want to delete the connection?</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Файл записан, но этот формат не хранит всего:</source>
        <translation>The file was written, but this format does not hold everything:</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>Не удалось создать папку %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Не удалось записать в реестр связь файлов .tpz с программой.</source>
        <translation>Could not write the association of .tpz files with the program to the registry.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл %1: %2</source>
        <translation>Could not delete the file %1: %2</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл, а устройство, канал или сокет</source>
        <translation>it is not a regular file but a device, pipe or socket</translation>
    </message>
    <message>
        <source>файл доступен только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: файл больше %2 байт</source>
        <translation>Could not read the file %1: the file is larger than %2 bytes</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось создать файл %1: %2</source>
        <translation>Could not create the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось записать на диск файлы в %1: %2</source>
        <translation>Could not write the files in %1 to the disk: %2</translation>
    </message>
    <message>
        <source>Не удалось создать папку %1: %2</source>
        <translation>Could not create the folder %1: %2</translation>
    </message>
    <message>
        <source>Имя файла %1 нельзя представить как текст: в нём есть байты не в кодировке UTF-8. Переименуйте файл.</source>
        <translation>The file name %1 cannot be shown as text: it holds bytes that are not UTF-8. Rename the file.</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Файл %1 сейчас изменяет другая программа; попробуйте позже.</source>
        <translation>Another program is changing the file %1 right now; try again later.</translation>
    </message>
    <message>
        <source>Не удалось заблокировать файл %1: нет права создать %2</source>
        <translation>Could not lock the file %1: no permission to create %2</translation>
    </message>
    <message>
        <source>Не удалось заблокировать файл %1: %2</source>
        <translation>Could not lock the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось заблокировать файл %1.</source>
        <translation>Could not lock the file %1.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>неизвестный формат «%1»</source>
        <translation>unknown format &apos;%1&apos;</translation>
    </message>
    <message>
        <source>формат «%1» не записывает шаблоны</source>
        <translation>the format &apos;%1&apos; does not write templates</translation>
    </message>
    <message>
        <source>по имени %1 не понять формат; укажите его</source>
        <translation>the name %1 tells no format; give one</translation>
    </message>
    <message>
        <source>имени %1 подходят несколько форматов (%2); укажите один</source>
        <translation>several formats fit the name %1 (%2); give one</translation>
    </message>
    <message>
        <source>Проект шаблона</source>
        <translation>Template project</translation>
    </message>
    <message>
        <source>Не перенесены положения локаций на схеме: в таблице для них нет столбцов (при импорте локации расставляются заново).</source>
        <translation>The positions of the zones on the canvas are not kept: the table has no columns for them (an import lays the zones out anew).</translation>
    </message>
    <message>
        <source>В таблице нет шаблона №%1.</source>
        <translation>The table has no template #%1.</translation>
    </message>
    <message>
        <source>Таблица шаблонов игры</source>
        <translation>Game template table</translation>
    </message>
    <message>
        <source>Этот формат этого не умеет.</source>
        <translation>This format cannot do that.</translation>
    </message>
    <message>
        <source>чтение шаблонов</source>
        <translation>reads templates</translation>
    </message>
    <message>
        <source>запись одного шаблона</source>
        <translation>writes one template</translation>
    </message>
    <message>
        <source>добавление и замена в файле многих шаблонов</source>
        <translation>adds to and replaces in a file of many templates</translation>
    </message>
    <message>
        <source>Зоны шаблона лежат слишком далеко друг от друга для одного изображения.</source>
        <translation>The template&apos;s zones lie too far apart for one picture.</translation>
    </message>
    <message>
        <source>Изображение PNG</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>Изображение SVG</source>
        <translation>SVG picture</translation>
    </message>
    <message>
        <source>для рисования нужен графический объект приложения</source>
        <translation>drawing needs a graphical application object</translation>
    </message>
    <message>
        <source>Страница шаблона HTML</source>
        <translation>Template HTML page</translation>
    </message>
    <message>
        <source>Шаблон в JSON</source>
        <translation>Template as JSON</translation>
    </message>
</context>
<context>
    <name>HoverContent</name>
    <message>
        <source>Стартовая локация</source>
        <translation>Start zone</translation>
    </message>
    <message>
        <source>Локация</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Локация - перекресток</source>
        <translation>Junction zone</translation>
    </message>
    <message>
        <source>%1 игрока %2 (%3)</source>
        <extracomment>A zone&apos;s title, the player&apos;s number and colour: &quot;Start zone of player 1 (red)&quot;.</extracomment>
        <translation>%1 of player %2 (%3)</translation>
    </message>
    <message>
        <source>Один город без форта</source>
        <translation>One town without a fort</translation>
    </message>
    <message>
        <source>Один город с фортом</source>
        <translation>One town with a fort</translation>
    </message>
    <message>
        <source>Города: </source>
        <translation>Towns: </translation>
    </message>
    <message>
        <source> (одинаковые)</source>
        <translation> (same type)</translation>
    </message>
    <message>
        <source>Городов нет</source>
        <translation>No towns</translation>
    </message>
    <message>
        <source>Существует: Всегда</source>
        <translation>Exists: always</translation>
    </message>
    <message>
        <source>Существует только с хозяином</source>
        <translation>Exists only with its owner</translation>
    </message>
    <message>
        <source>Особые условия существования</source>
        <translation>Special existence conditions</translation>
    </message>
    <message>
        <source>Настроено: (</source>
        <translation>Custom: (</translation>
    </message>
    <message>
        <source>Размер: </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>Монстры: </source>
        <translation>Monsters: </translation>
    </message>
    <message>
        <source>Обычный переход</source>
        <translation>Normal connection</translation>
    </message>
    <message>
        <source>Широкий переход</source>
        <translation>Wide connection</translation>
    </message>
    <message>
        <source>Переход со стражем границы</source>
        <translation>Connection with a border guard</translation>
    </message>
    <message>
        <source>Мультипереход<byte value="xd"/>(Количество: %1)</source>
        <translation>Multiple connection<byte value="xd"/>(Count: %1)</translation>
    </message>
    <message>
        <source>Охрана: </source>
        <translation>Guard: </translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>локаций</source>
        <translation>zones</translation>
    </message>
    <message>
        <source>записей переходов</source>
        <translation>connection entries</translation>
    </message>
    <message>
        <source>Шаблон содержит слишком много %1 (%2); импортировать можно не более %3.</source>
        <translation>The template holds too many %1 (%2); at most %3 can be imported.</translation>
    </message>
    <message>
        <source>Шаблон содержит слишком много переходов; импортировать можно не более %1.</source>
        <translation>The template holds too many connections; at most %1 can be imported.</translation>
    </message>
    <message>
        <source>Не перенесены ячейки столбцов, для которых в проекте нет полей. Столбцы: %1; непустых ячеек: %2; строки таблицы: %3.</source>
        <translation>Cells of columns the project has no fields for were not carried over. Columns: %1; non-empty cells: %2; table lines: %3.</translation>
    </message>
    <message>
        <source>%1 «%2»</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Города игрока: Плотность городов</source>
        <translation>Player Towns: Town Density</translation>
    </message>
    <message>
        <source>Города игрока: Плотность замков</source>
        <translation>Player Towns: Castle Density</translation>
    </message>
    <message>
        <source>Нейтральные города: Плотность городов</source>
        <translation>Neutral Towns: Town Density</translation>
    </message>
    <message>
        <source>Нейтральные города: Плотность замков</source>
        <translation>Neutral Towns: Castle Density</translation>
    </message>
    <message>
        <source>Плотность шахт: %1</source>
        <translation>Mine Density: %1</translation>
    </message>
    <message>
        <source>Пропущены записи переходов, в которых номер локации (столбец 76 «Зона 1» или 77 «Зона 2») не указывает ни на одну локацию шаблона. Записей: %1; строки таблицы: %2.</source>
        <translation>Connection entries whose zone number (column 76 &quot;Zone 1&quot; or 77 &quot;Zone 2&quot;) points to no zone of the template were skipped. Entries: %1; table lines: %2.</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Круг — локация, число в нём — её номер в таблице «Локации»; чем больше локация, тем больше круг.</source>
        <translation>A circle is a zone; the number in it is its number in the table Zones; the larger the zone, the larger the circle.</translation>
    </message>
    <message>
        <source>Заливка — цвет игрока, которому принадлежит локация (как в таблицах «Локации» и «Баланс игроков»); белая — у локации нет хозяина.</source>
        <translation>The fill is the colour of the player who owns the zone (as in the tables Zones and Balance of the players); white: the zone has no owner.</translation>
    </message>
    <message>
        <source>Сплошное внутреннее кольцо — основная локация игрока; пунктирное — перекрёсток; без кольца — сокровищница.</source>
        <translation>A solid inner ring: a player&apos;s start zone; a dotted one: a junction; no ring: a treasure zone.</translation>
    </message>
    <message>
        <source>Толщина обводки — сила монстров в локации: нет, слабые, средние, сильные.</source>
        <translation>The outline&apos;s width is the strength of the zone&apos;s monsters: none, weak, average, strong.</translation>
    </message>
    <message>
        <source>Цвет обводки и ближней к локации половины линии — условие её существования: чёрный — условия нет; цвет хозяина — локация есть, только если есть её хозяин; тёмно-синий — условие задано подробно.</source>
        <translation>The colour of the outline and of the half of each line next to the zone is its existence condition: black, none; the owner&apos;s colour, the zone exists only when its owner does; navy, a condition set in detail.</translation>
    </message>
    <message>
        <source>Два треугольника внизу — в локации есть город; ещё два вверху — есть город с фортом.</source>
        <translation>Two triangles below: the zone has a town; two more above: it has a town with a fort.</translation>
    </message>
    <message>
        <source>Толщина линии — охрана обычного перехода: от самой тонкой линии без охраны до самой толстой при охране 15000 и больше.</source>
        <translation>The line&apos;s width is the guard of an ordinary connection: from the thinnest line without a guard to the thickest at a guard of 15000 and more.</translation>
    </message>
    <message>
        <source>Жёлтая линия — у перехода свои условия (сколько людей и всего игроков), а не автоматические.</source>
        <translation>A yellow line: the passage has conditions of its own (how many humans and players in all) instead of automatic ones.</translation>
    </message>
    <message>
        <source>Серая полоса внутри линии — широкий переход.</source>
        <translation>A grey band inside the line: a wide connection.</translation>
    </message>
    <message>
        <source>Чёрная черта поперёк линии — страж прохода.</source>
        <translation>A black bar across the line: a border guard.</translation>
    </message>
    <message>
        <source>Несколько линий рядом — мультипереход: по линии на каждый его проход.</source>
        <translation>Several lines side by side: a multiple connection, one line for each of its passages.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Зоноплан</source>
        <translation>Zonewright</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Не удалось построить изображение SVG</source>
        <translation>Could not build the SVG picture</translation>
    </message>
    <message>
        <source>Не удалось закодировать изображение в PNG</source>
        <translation>Could not encode the picture as PNG</translation>
    </message>
    <message>
        <source>Изображение %1x%2 пикселей больше допустимых %3 мегапикселей</source>
        <translation>A picture of %1x%2 pixels is larger than the %3 megapixels allowed</translation>
    </message>
    <message>
        <source>Недостаточно памяти для изображения %1x%2 пикселей</source>
        <translation>Not enough memory for a picture of %1x%2 pixels</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>Файл справки не найден: %1</source>
        <translation>Help file not found: %1</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Файл шаблона 0.95 (*.tpz);;Любой файл (*)</source>
        <translation>Template file 0.95 (*.tpz);;Any file (*)</translation>
    </message>
    <message>
        <source>Файл шаблона (*.tpz);;Любой файл (*)</source>
        <translation>Template file (*.tpz);;Any file (*)</translation>
    </message>
    <message>
        <source>Файл %1 — таблица шаблонов, а не проект. Чтобы взять из неё шаблон, воспользуйтесь кнопкой «%2».</source>
        <translation>The file %1 is a template table, not a project. To take a template from it, use the button “%2”.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1:<byte value="xd"/>%2</source>
        <translation>Could not open the file %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Недостаточно памяти, чтобы открыть файл %1</source>
        <translation>Not enough memory to open the file %1</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Не удалось загрузить файл шаблона!</source>
        <translation>Could not load the template file!</translation>
    </message>
    <message>
        <source>не удалось начать распаковку</source>
        <translation>unpacking could not start</translation>
    </message>
    <message>
        <source>после сжатых данных есть лишние байты</source>
        <translation>there are extra bytes after the compressed data</translation>
    </message>
    <message>
        <source>сжатые данные обрываются</source>
        <translation>the compressed data are cut short</translation>
    </message>
    <message>
        <source>сжатые данные испорчены</source>
        <translation>the compressed data are corrupt</translation>
    </message>
    <message>
        <source>данные обрываются в названии шаблона</source>
        <translation>the data end inside the template name</translation>
    </message>
    <message>
        <source>название шаблона не является правильным текстом UTF-8</source>
        <translation>the template name is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>в названии шаблона непарный суррогат UTF-16</source>
        <translation>the template name holds an unpaired UTF-16 surrogate</translation>
    </message>
    <message>
        <source>данные обрываются в заголовке шаблона</source>
        <translation>the data end inside the template header</translation>
    </message>
    <message>
        <source>данные обрываются в списке игроков</source>
        <translation>the data end inside the list of players</translation>
    </message>
    <message>
        <source>локаций</source>
        <translation>zones</translation>
    </message>
    <message>
        <source>переходов</source>
        <translation>connections</translation>
    </message>
    <message>
        <source>Недостаточно памяти, чтобы открыть файл шаблона</source>
        <translation>Not enough memory to open the template file</translation>
    </message>
    <message>
        <source>Название шаблона не является правильным текстом UTF-8</source>
        <translation>The template name is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>Не удалось сжать данные шаблона</source>
        <translation>Could not compress the template data</translation>
    </message>
    <message>
        <source>Файл шаблона повреждён: %1</source>
        <translation>The template file is damaged: %1</translation>
    </message>
    <message>
        <source>распакованные данные больше допустимых %1 МБ</source>
        <translation>the unpacked data exceed the allowed %1 MB</translation>
    </message>
    <message>
        <source>отрицательная длина названия шаблона (%1)</source>
        <translation>negative length of the template name (%1)</translation>
    </message>
    <message>
        <source>неизвестный тип названия шаблона (%1)</source>
        <translation>unknown type of the template name (%1)</translation>
    </message>
    <message>
        <source>данные обрываются перед количеством %1</source>
        <translation>the data end before the number of %1</translation>
    </message>
    <message>
        <source>отрицательное количество %1 (%2)</source>
        <translation>negative number of %1 (%2)</translation>
    </message>
    <message>
        <source>Шаблон содержит слишком много %1 (%2); открыть можно шаблон, в котором их не более %3.</source>
        <translation>The template holds too many %1 (%2); a template with at most %3 can be opened.</translation>
    </message>
    <message>
        <source>количество %1 (%2) больше, чем помещается в оставшихся данных</source>
        <translation>the number of %1 (%2) is more than the remaining data can hold</translation>
    </message>
    <message>
        <source>переход %1 ссылается на несуществующую локацию %2 (локаций в шаблоне: %3)</source>
        <translation>connection %1 refers to zone %2, which does not exist (zones in the template: %3)</translation>
    </message>
    <message>
        <source>Недостаточно памяти, чтобы открыть файл шаблона %1</source>
        <translation>Not enough memory to open the template file %1</translation>
    </message>
    <message>
        <source>Название шаблона длиннее %1 байт; открыть можно шаблон с более коротким названием.</source>
        <translation>The template name is longer than %1 bytes; only a template with a shorter name can be opened.</translation>
    </message>
    <message>
        <source>Название шаблона длиннее %1 байт; сократите его.</source>
        <translation>The template name is longer than %1 bytes; shorten it.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Допустимые размеры карты: [%1,%2]</source>
        <translation>Allowed map sizes: [%1,%2]</translation>
    </message>
    <message>
        <source>Зоны шаблона лежат слишком далеко друг от друга для одного изображения.</source>
        <translation>The template&apos;s zones lie too far apart for one picture.</translation>
    </message>
    <message>
        <source>Шахт нет</source>
        <translation>No mines</translation>
    </message>
    <message>
        <source>Как у города</source>
        <translation>As the town</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Локация</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Хозяин</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Города</source>
        <translation>Towns</translation>
    </message>
    <message>
        <source>Шахты</source>
        <translation>Mines</translation>
    </message>
    <message>
        <source>Земли</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Монстры</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>Сокровища</source>
        <translation>Treasure</translation>
    </message>
    <message>
        <source>Существование</source>
        <translation>Existence</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Люди: %1; всего игроков: %2</source>
        <translation>Humans: %1; players in all: %2</translation>
    </message>
    <message>
        <source>Локации</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Переход</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Охрана</source>
        <translation>Guard</translation>
    </message>
    <message>
        <source>Условия</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>В шаблоне нет стартовых локаций игроков.</source>
        <translation>The template has no start zones of players.</translation>
    </message>
    <message>
        <source>Игрок %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Стартовые локации</source>
        <translation>Start zones</translation>
    </message>
    <message>
        <source>Территория: локации</source>
        <translation>Territory: zones</translation>
    </message>
    <message>
        <source>Спорные локации</source>
        <translation>Contested zones</translation>
    </message>
    <message>
        <source>Города с фортом</source>
        <translation>Towns with a fort</translation>
    </message>
    <message>
        <source>Города без форта</source>
        <translation>Towns without a fort</translation>
    </message>
    <message>
        <source>Шахты: %1</source>
        <translation>Mines: %1</translation>
    </message>
    <message>
        <source>Ценность сокровищ</source>
        <translation>Treasure value</translation>
    </message>
    <message>
        <source>Путь к игроку %1: переходов / охрана</source>
        <translation>Route to player %1: connections crossed / guard total</translation>
    </message>
    <message>
        <source>* путь с наименьшей охраной проходит через стража прохода</source>
        <translation>* the least guarded route passes a border guard</translation>
    </message>
    <message>
        <source>Равноценных игроков нет</source>
        <translation>No equivalent players</translation>
    </message>
    <message>
        <source>Равноценные игроки: %1</source>
        <translation>Equivalent players: %1</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>сведения</source>
        <translation>info</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>No findings.</translation>
    </message>
    <message>
        <source>Без названия</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>Размеры карты</source>
        <translation>Map sizes</translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Состав</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Локаций: %1, переходов: %2</source>
        <translation>Zones: %1, connections: %2</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Переходы</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Баланс игроков</source>
        <translation>Balance of the players</translation>
    </message>
    <message>
        <source>Замечания проверки</source>
        <translation>Findings of the check</translation>
    </message>
    <message>
        <source>Страница шаблона, созданная программой Зоноплан</source>
        <translation>Template page made by Zonewright</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the language code of the page</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Условные обозначения</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Локации игрока с его городом</source>
        <translation>Player&apos;s zones with their town</translation>
    </message>
    <message>
        <source>Локация игрока с его городом считается его стартовой: от неё считаются территория и пути</source>
        <translation>A player&apos;s zone holding the player&apos;s town counts as the player&apos;s start zone for territory and routes</translation>
    </message>
</context>
<context>
    <name>TableCommands</name>
    <message>
        <source>rmg.txt (rmg.txt);;Любой файл (*)</source>
        <translation>rmg.txt (rmg.txt);;Any file (*)</translation>
    </message>
    <message>
        <source>Выберите импортируемый шаблон</source>
        <translation>Choose the template to import</translation>
    </message>
    <message>
        <source>Шаблон импортирован, но часть данных таблицы в проект не перенесена:</source>
        <translation>The template was imported, but some of the table&apos;s data were not carried over into the project:</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Не найдено ни одного шаблона!</source>
        <translation>No template found!</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Это файл проекта шаблона, а не таблица шаблонов.</source>
        <translation>This is a template project file, not a template table.</translation>
    </message>
    <message>
        <source>Это изображение PNG, а не таблица шаблонов.</source>
        <translation>This is a PNG picture, not a template table.</translation>
    </message>
    <message>
        <source>Файл не является текстовой таблицей шаблонов: похоже, он в кодировке UTF-16. Таблица должна быть текстом в кодировке Windows-1251.</source>
        <translation>The file is not a text template table: it seems to be in the UTF-16 encoding. The table must be text in the Windows-1251 encoding.</translation>
    </message>
    <message>
        <source>Файл не является текстовой таблицей шаблонов: в нём есть нулевые байты.</source>
        <translation>The file is not a text template table: it contains zero bytes.</translation>
    </message>
    <message>
        <source>Размер карты 100 в строке шаблона игра не читает: выберите другой размер.</source>
        <translation>The game does not read map size 100 in a template&apos;s line: choose another size.</translation>
    </message>
    <message>
        <source>Таблица пуста, а первая строка таблицы не может начинать шаблон: начните таблицу с заголовка.</source>
        <translation>The table is empty, and the first line of a table cannot start a template: begin the table with the header.</translation>
    </message>
    <message>
        <source>Последняя строка таблицы оканчивается только на LF; строки таблицы шаблонов должны оканчиваться на CR LF.</source>
        <translation>The last line of the table ends in LF alone; the lines of a template table must end in CR LF.</translation>
    </message>
    <message>
        <source>Недостаточно памяти; шаблон не добавлен.</source>
        <translation>Not enough memory; the template was not added.</translation>
    </message>
    <message>
        <source>Недостаточно памяти; шаблон не импортирован.</source>
        <translation>Not enough memory; the template was not imported.</translation>
    </message>
    <message>
        <source>Строки файла разделены только символом %1. Таблица шаблонов должна быть текстом в кодировке Windows-1251 со строками, оканчивающимися на CR LF.</source>
        <translation>The lines of the file are separated by %1 alone. A template table must be text in the Windows-1251 encoding with lines ending in CR LF.</translation>
    </message>
    <message>
        <source>Название длиннее %1 байт.</source>
        <translation>The name is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>Шаблон «%1» не добавлен: таблица не показала бы его под этим названием.</source>
        <translation>The template &quot;%1&quot; was not added: the table would not list it under this name.</translation>
    </message>
    <message>
        <source>Таблица шаблонов стала бы больше %1 МБ; шаблон не добавлен.</source>
        <translation>The template table would grow beyond %1 MB; the template was not added.</translation>
    </message>
</context>
<context>
    <name>TableWrite</name>
    <message>
        <source>Файл %1 изменился после того, как он был прочитан: его изменила другая программа. Ничего не записано, повторите команду.</source>
        <translation>The file %1 changed after it was read: another program changed it. Nothing was written; run the command again.</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Основная локация игрока</source>
        <translation>Player&apos;s start zone</translation>
    </message>
    <message>
        <source>Сокровищница</source>
        <translation>Treasure zone</translation>
    </message>
    <message>
        <source>Перекресток</source>
        <translation>Junction</translation>
    </message>
    <message>
        <source>Нет городов</source>
        <translation>No towns</translation>
    </message>
    <message>
        <source>Один город без форта</source>
        <translation>One town without a fort</translation>
    </message>
    <message>
        <source>Один город с фортом</source>
        <translation>One town with a fort</translation>
    </message>
    <message>
        <source>Настроить подробно</source>
        <translation>Set up in detail</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Слабые</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Средние</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Сильные</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Условие отсутствует</source>
        <translation>No condition</translation>
    </message>
    <message>
        <source>Существует только вместе с владельцем</source>
        <translation>Exists only with its owner</translation>
    </message>
    <message>
        <source>Настроить условие подробно</source>
        <translation>Set up the condition in detail</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Широкий (очень)</source>
        <translation>Wide (very)</translation>
    </message>
    <message>
        <source>Страж прохода</source>
        <translation>Border guard</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Три игрока</source>
        <translation>Three players</translation>
    </message>
    <message>
        <source>Четыре игрока</source>
        <translation>Four players</translation>
    </message>
    <message>
        <source>Пять игроков</source>
        <translation>Five players</translation>
    </message>
    <message>
        <source>Шесть игроков</source>
        <translation>Six players</translation>
    </message>
    <message>
        <source>Семь игроков</source>
        <translation>Seven players</translation>
    </message>
    <message>
        <source>Восемь игроков</source>
        <translation>Eight players</translation>
    </message>
    <message>
        <source>Человек или комп</source>
        <translation>Human or computer</translation>
    </message>
    <message>
        <source>Комп</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Замок</source>
        <translation>Castle</translation>
    </message>
    <message>
        <source>Бастион</source>
        <translation>Rampart</translation>
    </message>
    <message>
        <source>Башня</source>
        <translation>Tower</translation>
    </message>
    <message>
        <source>Инферно</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Некрополис</source>
        <translation>Necropolis</translation>
    </message>
    <message>
        <source>Темница</source>
        <translation>Dungeon</translation>
    </message>
    <message>
        <source>Цитадель</source>
        <translation>Stronghold</translation>
    </message>
    <message>
        <source>Крепость</source>
        <translation>Fortress</translation>
    </message>
    <message>
        <source>Сопряжение</source>
        <translation>Conflux</translation>
    </message>
    <message>
        <source>Грязь</source>
        <translation>Dirt</translation>
    </message>
    <message>
        <source>Песок</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Трава</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>Снег</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Болото</source>
        <translation>Swamp</translation>
    </message>
    <message>
        <source>Камни</source>
        <translation>Rough</translation>
    </message>
    <message>
        <source>Подземелье</source>
        <translation>Subterranean</translation>
    </message>
    <message>
        <source>Лава</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Ртуть</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Руда</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Сера</source>
        <translation>Sulfur</translation>
    </message>
    <message>
        <source>Кристаллы</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>Др. камни</source>
        <translation>Gems</translation>
    </message>
    <message>
        <source>Золото</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>коричневый</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>зеленый</source>
        <translation>green</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>фиолетовый</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>бирюзовый</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>розовый</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>Никто</source>
        <translation>Nobody</translation>
    </message>
    <message>
        <source>Игрок 1 (красный)</source>
        <translation>Player 1 (red)</translation>
    </message>
    <message>
        <source>Игрок 2 (синий)</source>
        <translation>Player 2 (blue)</translation>
    </message>
    <message>
        <source>Игрок 3 (коричневый)</source>
        <translation>Player 3 (tan)</translation>
    </message>
    <message>
        <source>Игрок 4 (зеленый)</source>
        <translation>Player 4 (green)</translation>
    </message>
    <message>
        <source>Игрок 5 (оранжевый)</source>
        <translation>Player 5 (orange)</translation>
    </message>
    <message>
        <source>Игрок 6 (фиолетовый)</source>
        <translation>Player 6 (purple)</translation>
    </message>
    <message>
        <source>Игрок 7 (бирюзовый)</source>
        <translation>Player 7 (teal)</translation>
    </message>
    <message>
        <source>Игрок 8 (розовый)</source>
        <translation>Player 8 (pink)</translation>
    </message>
    <message>
        <source>Очень маленький</source>
        <translation>Very small</translation>
    </message>
    <message>
        <source>Маленький</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Ниже среднего</source>
        <translation>Below average</translation>
    </message>
    <message>
        <source>Средний</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Выше среднего</source>
        <translation>Above average</translation>
    </message>
    <message>
        <source>Большой</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Очень большой</source>
        <translation>Very large</translation>
    </message>
    <message>
        <source>Огромный</source>
        <translation>Huge</translation>
    </message>
    <message>
        <source>Нет охраны</source>
        <translation>No guard</translation>
    </message>
    <message>
        <source>Очень слабая</source>
        <translation>Very weak</translation>
    </message>
    <message>
        <source>Слабая</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Ниже средней</source>
        <translation>Below average</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Выше средней</source>
        <translation>Above average</translation>
    </message>
    <message>
        <source>Сильная</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Очень сильная</source>
        <translation>Very strong</translation>
    </message>
    <message>
        <source>Почти неубиваемая</source>
        <translation>Almost unbeatable</translation>
    </message>
    <message>
        <source>Настроить...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>Группа отсутствует</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>Бедные сокровища, мало</source>
        <translation>Poor treasure, few</translation>
    </message>
    <message>
        <source>Бедные сокровища, средне</source>
        <translation>Poor treasure, some</translation>
    </message>
    <message>
        <source>Бедные сокровища, много</source>
        <translation>Poor treasure, many</translation>
    </message>
    <message>
        <source>Средние сокровища, мало</source>
        <translation>Average treasure, few</translation>
    </message>
    <message>
        <source>Средние сокровища, средне</source>
        <translation>Average treasure, some</translation>
    </message>
    <message>
        <source>Средние сокровища, много</source>
        <translation>Average treasure, many</translation>
    </message>
    <message>
        <source>Богатые сокровища, мало</source>
        <translation>Rich treasure, few</translation>
    </message>
    <message>
        <source>Богатые сокровища, средне</source>
        <translation>Rich treasure, some</translation>
    </message>
    <message>
        <source>Богатые сокровища, много</source>
        <translation>Rich treasure, many</translation>
    </message>
    <message>
        <source>Особые сокровища, мало</source>
        <translation>Special treasure, few</translation>
    </message>
    <message>
        <source>Особые сокровища, средне</source>
        <translation>Special treasure, some</translation>
    </message>
    <message>
        <source>Особые сокровища, много</source>
        <translation>Special treasure, many</translation>
    </message>
    <message>
        <source>Очень богатые, мало</source>
        <translation>Very rich, few</translation>
    </message>
    <message>
        <source>36х36х1</source>
        <translation>36x36x1</translation>
    </message>
    <message>
        <source>36х36х2</source>
        <translation>36x36x2</translation>
    </message>
    <message>
        <source>72х72х1</source>
        <translation>72x72x1</translation>
    </message>
    <message>
        <source>72х72х2</source>
        <translation>72x72x2</translation>
    </message>
    <message>
        <source>108х108х1</source>
        <translation>108x108x1</translation>
    </message>
    <message>
        <source>108х108х2</source>
        <translation>108x108x2</translation>
    </message>
    <message>
        <source>144х144х1</source>
        <translation>144x144x1</translation>
    </message>
    <message>
        <source>144х144х2</source>
        <translation>144x144x2</translation>
    </message>
</context>
<context>
    <name>TidyLayout</name>
    <message>
        <source>Шаблон содержит слишком много локаций (%1); упорядочить расположение можно, когда их не более %2.</source>
        <translation>The template holds too many zones (%1); the layout can be tidied when there are at most %2.</translation>
    </message>
    <message>
        <source>Шаблон содержит слишком много переходов (%1); упорядочить расположение можно, когда их не более %2.</source>
        <translation>The template holds too many connections (%1); the layout can be tidied when there are at most %2.</translation>
    </message>
</context>
<context>
    <name>TidyProgress</name>
    <message>
        <source>Расположение локаций упорядочивается…</source>
        <translation>Tidying the layout of the zones…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Упорядочить расположение</source>
        <translation>Tidy the layout</translation>
    </message>
</context>
<context>
    <name>WholeTemplateCommands</name>
    <message>
        <source>Изображение PNG (*.png);;Изображение SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Зоны шаблона лежат слишком далеко друг от друга для одного изображения.</source>
        <translation>The template&apos;s zones lie too far apart for one picture.</translation>
    </message>
</context>
<context>
    <name>zonewright</name>
    <message>
        <source>
файл справки: %1
</source>
        <translation>
help file: %1
</translation>
    </message>
    <message>
        <source>
файл справки: отсутствует (%1)
</source>
        <translation>
help file: missing (%1)
</translation>
    </message>
    <message>
        <source>использование: zonewright [ПРОЕКТ.tpz]

Запускает редактор шаблонов и открывает ПРОЕКТ.tpz, если он указан.
Проект, имя которого начинается с «-», указывается как ./ИМЯ или после --.

параметры:
  -h, --help              показать эту справку и выйти
  --version               показать название и версию и выйти
  --no-file-association   не делать редактор программой для файлов .tpz
                          (так же при ZONEWRIGHT_NO_FILE_ASSOCIATION=1)
</source>
        <translation>usage: zonewright [PROJECT.tpz]

Starts the template editor and opens PROJECT.tpz when it is given.
A project whose name starts with &quot;-&quot; is given as ./NAME or after --.

options:
  -h, --help              show this help and exit
  --version               show the name and version and exit
  --no-file-association   do not make the editor the program for .tpz files
                          (likewise with ZONEWRIGHT_NO_FILE_ASSOCIATION=1)
</translation>
    </message>
</context>
<context>
    <name>zw::ConnectionDialog</name>
    <message>
        <source>Настройка перехода</source>
        <translation>Connection settings</translation>
    </message>
    <message>
        <source>Количество переходов:</source>
        <translation>Number of passages:</translation>
    </message>
    <message>
        <source>Тип прохода</source>
        <translation>Passage type</translation>
    </message>
    <message>
        <source>Охрана прохода</source>
        <translation>Passage guard</translation>
    </message>
    <message>
        <source>Требуется игроков-людей</source>
        <translation>Humans required</translation>
    </message>
    <message>
        <source>Максимум игроков-людей</source>
        <translation>Maximum humans</translation>
    </message>
    <message>
        <source>Требуется игроков всего</source>
        <translation>Players required</translation>
    </message>
    <message>
        <source>Максимум игроков всего</source>
        <translation>Maximum players</translation>
    </message>
    <message>
        <source>Автоматически определять условия существования</source>
        <translation>Set the existence conditions automatically</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>П. </source>
        <translation>P. </translation>
    </message>
</context>
<context>
    <name>zw::HelpWindow</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zw::HoverPanel</name>
    <message>
        <source>Сокровища:</source>
        <translation>Treasure:</translation>
    </message>
    <message>
        <source>Шахт нет</source>
        <translation>No mines</translation>
    </message>
</context>
<context>
    <name>zw::ProblemsPanel</name>
    <message>
        <source>Проблемы и баланс</source>
        <translation>Problems and balance</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Локации</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Переходы</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Проблемы</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Баланс</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Проблем не найдено</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>Проблемы (%1)</source>
        <translation>Problems (%1)</translation>
    </message>
    <message>
        <source>Игрок %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>размер</source>
        <translation>size</translation>
    </message>
    <message>
        <source>города с фортом</source>
        <translation>towns with a fort</translation>
    </message>
    <message>
        <source>города без форта</source>
        <translation>towns without a fort</translation>
    </message>
    <message>
        <source>шахты: %1</source>
        <translation>mines: %1</translation>
    </message>
    <message>
        <source>ценность сокровищ</source>
        <translation>treasure value</translation>
    </message>
    <message>
        <source>В шаблоне нет стартовых локаций игроков.</source>
        <translation>No player has a start zone in this template.</translation>
    </message>
    <message>
        <source>Стартовые локации</source>
        <translation>Start zones</translation>
    </message>
    <message>
        <source>Стартовая локация</source>
        <translation>Start zone</translation>
    </message>
    <message>
        <source>монстры</source>
        <translation>monster strength</translation>
    </message>
    <message>
        <source>Территория</source>
        <translation>Territory</translation>
    </message>
    <message>
        <source>локации</source>
        <translation>zones</translation>
    </message>
    <message>
        <source>спорные локации</source>
        <translation>contested zones</translation>
    </message>
    <message>
        <source>номера локаций</source>
        <translation>its zones</translation>
    </message>
    <message>
        <source>Путь к игроку %1</source>
        <translation>Route to player %1</translation>
    </message>
    <message>
        <source>переходов</source>
        <translation>connections crossed</translation>
    </message>
    <message>
        <source>охрана</source>
        <translation>guard total</translation>
    </message>
    <message>
        <source>* путь с наименьшей охраной проходит через стража прохода</source>
        <translation>* the least guarded route passes a border guard</translation>
    </message>
    <message>
        <source>Равноценных игроков нет</source>
        <translation>No equivalent players</translation>
    </message>
    <message>
        <source>Равноценные игроки</source>
        <translation>Equivalent players</translation>
    </message>
    <message>
        <source>Симметрия проверена не до конца: часть равноценных игроков может быть не найдена</source>
        <translation>The search for equivalent players stopped early: some may not have been found</translation>
    </message>
    <message>
        <source>Локации игрока с его городом</source>
        <translation>Player&apos;s zones with their town</translation>
    </message>
    <message>
        <source>Локация игрока с его городом считается его стартовой: от неё считаются территория и пути</source>
        <translation>A player&apos;s zone holding the player&apos;s town counts as the player&apos;s start zone for territory and routes</translation>
    </message>
</context>
<context>
    <name>zw::TableDialog</name>
    <message>
        <source>Выберите импортируемый шаблон</source>
        <translation>Choose the template to import</translation>
    </message>
    <message>
        <source>Вставка шаблона в файл</source>
        <translation>Insert the template into a file</translation>
    </message>
    <message>
        <source>Имеющиеся шаблоны в файле</source>
        <translation>Templates in the file</translation>
    </message>
    <message>
        <source>Название вашего шаблона</source>
        <translation>Name of your template</translation>
    </message>
    <message>
        <source>(Двойной щелчок на одном из шаблонов файла, чтобы заменить имеющийся)</source>
        <translation>(Double-click one of the file&apos;s templates to replace it)</translation>
    </message>
    <message>
        <source>В файле уже имеются следующие шаблоны:</source>
        <translation>The file already holds these templates:</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить все</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Добавить шаблон</source>
        <translation>Add template</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить все шаблоны из файла, оставив только заголовок?</source>
        <translation>Do you really want to delete all templates from the file, keeping only the header?</translation>
    </message>
    <message>
        <source>Некоторые шаблоны были удалены из файла rmg. Вы хотите сохранить эти изменения?</source>
        <translation>Some templates were deleted from the rmg file. Do you want to save these changes?</translation>
    </message>
</context>
<context>
    <name>zw::TemplateDialog</name>
    <message>
        <source>Настройка шаблона</source>
        <translation>Template settings</translation>
    </message>
    <message>
        <source>Параметры шаблона</source>
        <translation>Template parameters</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Допустимые размеры карты: [0,0]</source>
        <translation>Allowed map sizes: [0,0]</translation>
    </message>
    <message>
        <source>Кол-во игроков всего</source>
        <translation>Number of players</translation>
    </message>
    <message>
        <source>Параметры игроков</source>
        <translation>Player settings</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Допустимые размеры карты: [</source>
        <translation>Allowed map sizes: [</translation>
    </message>
    <message>
        <source>Хотя бы один игрок-человек должен быть!</source>
        <translation>There must be at least one human player!</translation>
    </message>
</context>
<context>
    <name>zw::ZoneDialog</name>
    <message>
        <source>Настройка локации</source>
        <translation>Zone settings</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Тип зоны</source>
        <translation>Zone type</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Игрок-владелец</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Города</source>
        <translation>Towns</translation>
    </message>
    <message>
        <source>Допустимые типы городов</source>
        <translation>Allowed town types</translation>
    </message>
    <message>
        <source>Настройка городов</source>
        <translation>Town settings</translation>
    </message>
    <message>
        <source>Городов с фортом</source>
        <translation>Towns with a fort</translation>
    </message>
    <message>
        <source>Городов без форта</source>
        <translation>Towns without a fort</translation>
    </message>
    <message>
        <source>Городов с фортом (нейтральных)</source>
        <translation>Neutral towns with a fort</translation>
    </message>
    <message>
        <source>Городов без форта (нейтральных)</source>
        <translation>Neutral towns without a fort</translation>
    </message>
    <message>
        <source>Все города одного типа</source>
        <translation>All towns of one type</translation>
    </message>
    <message>
        <source>Шахты ресурсов</source>
        <translation>Resource mines</translation>
    </message>
    <message>
        <source>Территория</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Территория совпадает по типу с замком</source>
        <translation>Terrain matches the town</translation>
    </message>
    <message>
        <source>Монстры</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>Сила монстров</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Монстры из ближайшего города</source>
        <translation>Monsters match the nearest town</translation>
    </message>
    <message>
        <source>Нейтральные</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Условие существования</source>
        <translation>Existence condition</translation>
    </message>
    <message>
        <source>Требуется игроков-людей</source>
        <translation>Humans required</translation>
    </message>
    <message>
        <source>Максимум игроков-людей</source>
        <translation>Maximum humans</translation>
    </message>
    <message>
        <source>Требуется игроков всего</source>
        <translation>Players required</translation>
    </message>
    <message>
        <source>Максимум игроков всего</source>
        <translation>Maximum players</translation>
    </message>
    <message>
        <source>Сокровища</source>
        <translation>Treasure</translation>
    </message>
    <message>
        <source>Первая группа сокровищ:</source>
        <translation>First treasure group:</translation>
    </message>
    <message>
        <source>Вторая группа сокровищ:</source>
        <translation>Second treasure group:</translation>
    </message>
    <message>
        <source>Третья группа сокровищ:</source>
        <translation>Third treasure group:</translation>
    </message>
    <message>
        <source>Минимальная богатость (Low)</source>
        <translation>Minimum value (Low)</translation>
    </message>
    <message>
        <source>Максимальная богатость (High)</source>
        <translation>Maximum value (High)</translation>
    </message>
    <message>
        <source>Концентрация (Density)</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Отменить изменения?</source>
        <translation>Discard the changes?</translation>
    </message>
</context>
</TS>
