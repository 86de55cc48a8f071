// The dialogs the editor window shows: the zone, connection, template and
// template table dialogs, created once and reused for every request.
#pragma once

#include <memory>

#include "workflow/DialogHost.h"

class QWidget;

namespace zw {

class Prompts;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

class WidgetDialogHost : public DialogHost {
public:
    // Creates TForm2, TForm3, TForm4 and TForm5, in this order.
    WidgetDialogHost(Prompts* prompts, QWidget* parent);
    ~WidgetDialogHost() override;

    bool EditZone(TZone& zone) override;
    bool EditConnection(TConnection& c, bool addPassage) override;
    bool EditTemplate(TRmg& t) override;
    int TemplateTable(TemplateTableSession& session, TableDialogMode mode, QString& nameBox) override;

    TForm2& Form2() { return *form2_; }
    TForm3& Form3() { return *form3_; }
    TForm4& Form4() { return *form4_; }
    TForm5& Form5() { return *form5_; }

private:
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
};

}  // namespace zw
