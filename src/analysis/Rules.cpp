/*
 * Defines the fixed table of analysis rules and hands it out as a read-only span. Each row pairs a
 * rule id with its severity, the check function that appends that rule's findings, and a help
 * text. The help text is wrapped in QT_TRANSLATE_NOOP, which marks the string for extraction under
 * the context "Analysis" but leaves the stored pointer as the untranslated source text. The table
 * sits in an anonymous namespace, so Rules() is the only way for other code to reach it.
 */
#include "analysis/Rules.h"

#include <QtGlobal>

#include "analysis/Checks.h"

namespace zw::analysis {

namespace {

// Errors first, then warnings, then information; `lint --help` lists the
// ids in this order, grouped by severity.
const Rule kRules[] = {
    {"players", Severity::Error, CheckPlayers,
     QT_TRANSLATE_NOOP("Analysis",
                       "У каждого игрока одна стартовая локация, и нет локаций игрока, которого нет на карте "
                       "(проверка перед компиляцией).")},
    {"zone-dialog", Severity::Error, CheckZonesAsDialog,
     QT_TRANSLATE_NOOP("Analysis", "Каждая локация проходит проверки окна локации.")},
    {"name", Severity::Error, CheckName, QT_TRANSLATE_NOOP("Analysis", "Название шаблона можно записать в таблицу.")},
    {"size-range", Severity::Error, CheckSizeRange,
     QT_TRANSLATE_NOOP("Analysis", "Шаблон выбран хотя бы для одного размера карты.")},
    {"unreachable", Severity::Warning, CheckUnreachable,
     QT_TRANSLATE_NOOP("Analysis", "Из стартовых локаций можно попасть в каждую соединённую локацию.")},
    {"isolated", Severity::Warning, CheckIsolated,
     QT_TRANSLATE_NOOP("Analysis", "Каждая локация соединена хотя бы с одной другой.")},
    {"self-connection", Severity::Warning, CheckSelfConnection,
     QT_TRANSLATE_NOOP("Analysis", "Переход соединяет две разные локации.")},
    {"duplicate-connection", Severity::Warning, CheckDuplicateConnection,
     QT_TRANSLATE_NOOP("Analysis", "Две локации соединены не более чем одним переходом.")},
    {"never-exists", Severity::Warning, CheckNeverExists,
     QT_TRANSLATE_NOOP("Analysis", "Каждая локация существует хотя бы в одной игре по шаблону.")},
    {"passage-never", Severity::Warning, CheckPassageNever,
     QT_TRANSLATE_NOOP("Analysis", "Каждый проход существует хотя бы в одной игре по шаблону.")},
    {"terrain-without-town", Severity::Warning, CheckTerrainWithoutTown,
     QT_TRANSLATE_NOOP("Analysis", "Территория по типу замка выбрана только в локации с замком.")},
    {"no-monster-types", Severity::Warning, CheckNoMonsterTypes,
     QT_TRANSLATE_NOOP("Analysis", "В локации с монстрами допустим хотя бы один тип монстров.")},
    {"empty-treasure", Severity::Warning, CheckEmptyTreasure,
     QT_TRANSLATE_NOOP("Analysis", "В каждой локации, кроме стартовых, есть хотя бы одна группа сокровищ.")},
    {"overlap", Severity::Warning, CheckOverlap,
     QT_TRANSLATE_NOOP("Analysis", "Локации не стоят на одном узле сетки или на соседних узлах.")},
    {"unbalanced", Severity::Warning, CheckBalance,
     QT_TRANSLATE_NOOP("Analysis", "Доли игроков различаются не более чем на пятую часть.")},
    {"import-loss", Severity::Warning, CheckImportLoss,
     QT_TRANSLATE_NOOP("Analysis", "Импорт из таблицы сохранил всё, что в ней было.")},
    {"symmetry", Severity::Info, CheckSymmetry, QT_TRANSLATE_NOOP("Analysis", "Игроки с равноценными долями.")},
    {"symmetry-incomplete", Severity::Info, CheckSymmetryIncomplete,
     QT_TRANSLATE_NOOP("Analysis", "Поиск равноценных игроков прошёл до конца.")},
};

}  // namespace

// The span's length comes from the array's type, so it always covers every row. kRules and the
// string literals it points to have static storage, so the span and each row's id and help
// pointers stay valid for the whole run and callers may keep them. Rows come back in table order,
// and the analysis runs the checks in that order.
std::span<const Rule> Rules() { return kRules; }

}  // namespace zw::analysis
