#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "model/Template.h"

namespace zw::cli {

namespace {

// --- A small JSON writer: values are built as text, objects keep key order.

using Fields = std::vector<std::pair<const char*, std::string>>;

std::string Str(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    out += ch;  // the name is valid UTF-8
                }
        }
    }
    return out + "\"";
}

std::string Num(int32_t v) { return std::to_string(v); }
std::string Bool(bool b) { return b ? "true" : "false"; }

template <typename Seq, typename F>
std::string InlineArray(const Seq& seq, F f) {
    std::string out = "[";
    bool first = true;
    for (const auto& v : seq) {
        if (!first) out += ", ";
        first = false;
        out += f(v);
    }
    return out + "]";
}

std::string Indent(int level) { return std::string(static_cast<size_t>(level) * 2, ' '); }

std::string Object(const Fields& fields, int level) {
    std::string out = "{\n";
    for (size_t i = 0; i < fields.size(); ++i) {
        out += Indent(level + 1) + Str(fields[i].first) + ": " + fields[i].second;
        out += i + 1 < fields.size() ? ",\n" : "\n";
    }
    return out + Indent(level) + "}";
}

// An array with one element per line; `f` renders an element at a level.
template <typename Seq, typename F>
std::string BlockArray(const Seq& seq, int level, F f) {
    if (seq.empty()) return "[]";
    std::string out = "[\n";
    size_t i = 0;
    for (const auto& v : seq) {
        out += Indent(level + 1) + f(v, level + 1);
        out += ++i < seq.size() ? ",\n" : "\n";
    }
    return out + Indent(level) + "]";
}

std::string InlineObject(const Fields& fields) {
    std::string out = "{";
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ", ";
        out += Str(fields[i].first) + ": " + fields[i].second;
    }
    return out + "}";
}

std::string ZoneJson(const TZone& z, int level) {
    return Object(
        {
            {"ZoneKind", Num(z.ZoneKind)},
            {"Size", Num(z.Size)},
            {"Owner", Num(z.Owner)},
            {"TownMode", Num(z.TownMode)},
            {"PlayerCastles", Num(z.PlayerCastles)},
            {"PlayerTowns", Num(z.PlayerTowns)},
            {"NeutralCastles", Num(z.NeutralCastles)},
            {"NeutralTowns", Num(z.NeutralTowns)},
            {"TownsSameType", Bool(z.TownsSameType)},
            {"TownTypes", InlineArray(z.TownTypes, Bool)},
            {"Mines", InlineArray(z.Mines, Num)},
            {"TerrainMatchesTown", Bool(z.TerrainMatchesTown)},
            {"Terrains", InlineArray(z.Terrains, Bool)},
            {"MonsterStrength", Num(z.MonsterStrength)},
            {"MonstersMatchTown", Bool(z.MonstersMatchTown)},
            {"MonsterTypes", InlineArray(z.MonsterTypes, Bool)},
            {"Treasure", BlockArray(z.Treasure, level + 1,
                                    [](const TTreasure& g, int) {
                                        return InlineObject({{"Low", Num(g.Low)},
                                                             {"High", Num(g.High)},
                                                             {"Density", Num(g.Density)}});
                                    })},
            {"ExistenceMode", Num(z.ExistenceMode)},
            {"MinHumans", Num(z.MinHumans)},
            {"MaxHumans", Num(z.MaxHumans)},
            {"MinTotal", Num(z.MinTotal)},
            {"MaxTotal", Num(z.MaxTotal)},
            {"GridX", Num(z.GridX)},
            {"GridY", Num(z.GridY)},
        },
        level);
}

std::string PassageJson(const TPassage& p, int) {
    return InlineObject({
        {"PassageKind", Num(p.PassageKind)},
        {"GuardStrength", Num(p.GuardStrength)},
        {"AutoConditions", Bool(p.AutoConditions)},
        {"MinHumans", Num(p.MinHumans)},
        {"MaxHumans", Num(p.MaxHumans)},
        {"MinTotal", Num(p.MinTotal)},
        {"MaxTotal", Num(p.MaxTotal)},
    });
}

std::string ConnectionJson(const TConnection& c, int level) {
    return Object(
        {
            {"ZoneA", Num(c.ZoneA)},
            {"ZoneB", Num(c.ZoneB)},
            {"PassageCount", Num(c.PassageCount)},
            {"Passages", BlockArray(c.Passages, level + 1, PassageJson)},
        },
        level);
}

std::string TemplateJson(const TRmg& t) {
    return Object(
        {
            {"Name", Str(t.Name)},
            {"MinSize", Num(t.MinSize)},
            {"MaxSize", Num(t.MaxSize)},
            {"PlayerCountIndex", Num(t.PlayerCountIndex)},
            {"PlayerKinds", InlineArray(t.PlayerKinds, Num)},
            {"Zones", BlockArray(t.Zones, 1, ZoneJson)},
            {"Connections", BlockArray(t.Connections, 1, ConnectionJson)},
        },
        0);
}

}  // namespace

int RunDump(const QStringList& args, Io io) {
    QString path;
    const int parsed = ParseProjectArgument(
        args, "dump",
        "Prints a template project as one JSON object (UTF-8) whose keys are the names of the "
        "template's, zones' and connections' fields.",
        io, path);
    if (parsed >= 0) return parsed;
    TRmg t;
    if (!LoadProjectOrReport(path, t, io)) return kFileError;
    io.out << TemplateJson(t) << "\n";
    return kOk;
}

}  // namespace zw::cli
