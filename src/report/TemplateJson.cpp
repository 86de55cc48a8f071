// The template as JSON (UTF-8): one object whose keys are the names of the
// template's, zones' and passages' fields, as `zonewright-cli dump` prints it.
#include "report/TemplateJson.h"

#include <string_view>

#include "report/Json.h"

namespace zw {

namespace {

// --- A small JSON writer that streams straight to the output, so a huge
// project costs no more memory than it already takes. Objects keep key order.

void Indent(std::ostream& os, int level) {
    for (int i = 0; i < level; ++i)
        os << "  ";
}

void Str(std::ostream& os, std::string_view s) { JsonString(os, s); }

void Num(std::ostream& os, int32_t v) { os << v; }
void Bool(std::ostream& os, bool b) { os << (b ? "true" : "false"); }

template <typename Seq, typename F>
void InlineArray(std::ostream& os, const Seq& seq, F f) {
    JsonInlineArray(os, seq, f);
}

// An object with one field a line: Field() writes the key and returns the
// stream for the value.
class BlockObject {
public:
    BlockObject(std::ostream& os, int level) : os_(os), level_(level) { os_ << "{\n"; }
    std::ostream& Field(const char* key) {
        if (!first_)
            os_ << ",\n";
        first_ = false;
        Indent(os_, level_ + 1);
        Str(os_, key);
        return os_ << ": ";
    }
    void End() {
        os_ << '\n';
        Indent(os_, level_);
        os_ << '}';
    }

private:
    std::ostream& os_;
    int level_;
    bool first_ = true;
};

// An object on one line.
class InlineObject {
public:
    explicit InlineObject(std::ostream& os) : os_(os) { os_ << '{'; }
    std::ostream& Field(const char* key) {
        if (!first_)
            os_ << ", ";
        first_ = false;
        Str(os_, key);
        return os_ << ": ";
    }
    void End() { os_ << '}'; }

private:
    std::ostream& os_;
    bool first_ = true;
};

// An array with one element per line; `f` writes an element at a level.
template <typename Seq, typename F>
void BlockArray(std::ostream& os, const Seq& seq, int level, F f) {
    if (seq.empty()) {
        os << "[]";
        return;
    }
    os << "[\n";
    size_t i = 0;
    for (const auto& v : seq) {
        Indent(os, level + 1);
        f(os, v, level + 1);
        os << (++i < seq.size() ? ",\n" : "\n");
    }
    Indent(os, level);
    os << ']';
}

void TreasureJson(std::ostream& os, const TTreasure& g, int) {
    InlineObject o(os);
    o.Field("Low") << g.Low;
    o.Field("High") << g.High;
    o.Field("Density") << g.Density;
    o.End();
}

void ZoneJson(std::ostream& os, const TZone& z, int level) {
    BlockObject o(os, level);
    o.Field("ZoneKind") << z.ZoneKind;
    o.Field("Size") << z.Size;
    o.Field("Owner") << z.Owner;
    o.Field("TownMode") << z.TownMode;
    o.Field("PlayerCastles") << z.PlayerCastles;
    o.Field("PlayerTowns") << z.PlayerTowns;
    o.Field("NeutralCastles") << z.NeutralCastles;
    o.Field("NeutralTowns") << z.NeutralTowns;
    Bool(o.Field("TownsSameType"), z.TownsSameType);
    InlineArray(o.Field("TownTypes"), z.TownTypes, Bool);
    InlineArray(o.Field("Mines"), z.Mines, Num);
    Bool(o.Field("TerrainMatchesTown"), z.TerrainMatchesTown);
    InlineArray(o.Field("Terrains"), z.Terrains, Bool);
    o.Field("MonsterStrength") << z.MonsterStrength;
    Bool(o.Field("MonstersMatchTown"), z.MonstersMatchTown);
    InlineArray(o.Field("MonsterTypes"), z.MonsterTypes, Bool);
    BlockArray(o.Field("Treasure"), z.Treasure, level + 1, TreasureJson);
    o.Field("ExistenceMode") << z.ExistenceMode;
    o.Field("MinHumans") << z.MinHumans;
    o.Field("MaxHumans") << z.MaxHumans;
    o.Field("MinTotal") << z.MinTotal;
    o.Field("MaxTotal") << z.MaxTotal;
    o.Field("GridX") << z.GridX;
    o.Field("GridY") << z.GridY;
    o.End();
}

void PassageJson(std::ostream& os, const TPassage& p, int) {
    InlineObject o(os);
    o.Field("PassageKind") << p.PassageKind;
    o.Field("GuardStrength") << p.GuardStrength;
    Bool(o.Field("AutoConditions"), p.AutoConditions);
    o.Field("MinHumans") << p.MinHumans;
    o.Field("MaxHumans") << p.MaxHumans;
    o.Field("MinTotal") << p.MinTotal;
    o.Field("MaxTotal") << p.MaxTotal;
    o.End();
}

void ConnectionJson(std::ostream& os, const TConnection& c, int level) {
    BlockObject o(os, level);
    o.Field("ZoneA") << c.ZoneA;
    o.Field("ZoneB") << c.ZoneB;
    o.Field("PassageCount") << c.PassageCount;
    BlockArray(o.Field("Passages"), c.Passages, level + 1, PassageJson);
    o.End();
}

void TemplateJson(std::ostream& os, const TRmg& t) {
    BlockObject o(os, 0);
    Str(o.Field("Name"), t.Name);
    o.Field("MinSize") << t.MinSize;
    o.Field("MaxSize") << t.MaxSize;
    o.Field("PlayerCountIndex") << t.PlayerCountIndex;
    InlineArray(o.Field("PlayerKinds"), t.PlayerKinds, Num);
    BlockArray(o.Field("Zones"), t.Zones, 1, ZoneJson);
    BlockArray(o.Field("Connections"), t.Connections, 1, ConnectionJson);
    o.End();
}

}  // namespace

void WriteTemplateJson(std::ostream& os, const TRmg& t) {
    TemplateJson(os, t);
    os << '\n';
}

}  // namespace zw
