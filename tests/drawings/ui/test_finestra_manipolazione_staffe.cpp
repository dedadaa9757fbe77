// The stirrup panel of "Manipolazione Armature" on beam line 1 of the
// checked example, offscreen, as the engineer uses it: "Gestione staffe", a
// click on span 1, the panel showing the span's stirrups as its record keeps
// them; the end block's spacing widened and "Aggiorna staffe": the tree
// lists the block failed; a spacing of 0 refused with its message; the
// spacing put back: the tree as at the opening. The spacing that fails by
// hand: tests/drawings/editor/riferimenti/editor_staffe.py.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <fstream>
#include <iterator>

#include "drawings/EsempioDisegni.h"
#include "drawings/ui/UCanvasArmature.h"
#include "drawings/ui/UFormManipolazioneTravate.h"
#include "platform/vantor/Dialoghi.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace manipolazione_staffe_prova {

namespace {

// The end block's spacing (cm) at which its shear fails.
constexpr double kPassoFallitoCm = 15;

std::string ByteFs(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct TDialoghiFs {
    vantor::TDialoghiScriptati* d;
    std::unique_ptr<vantor::Dialoghi> prima;
    TDialoghiFs()
    {
        auto s = std::make_unique<vantor::TDialoghiScriptati>();
        d = s.get();
        prima = vantor::InstallaDialoghi(std::move(s));
    }
    ~TDialoghiFs() { vantor::InstallaDialoghi(std::move(prima)); }
};

struct TFileConservatiFs {
    std::vector<std::pair<fs::path, std::optional<std::string>>> file;
    explicit TFileConservatiFs(const fs::path& b)
    {
        for (const char* s : {".Campate", ".Campate2", ".FerriTelaioMOD"}) {
            const fs::path p = b.string() + s;
            file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(ByteFs(p)) : std::nullopt);
        }
    }
    ~TFileConservatiFs()
    {
        checkdata::TCampata::FileChiudi();
        for (const auto& [p, b] : file) {
            std::error_code ec;
            if (!b)
                fs::remove(p, ec);
            else
                std::ofstream(p, std::ios::binary) << *b;
        }
    }
};

std::vector<std::string> Albero(const QTreeWidget* t)
{
    std::vector<std::string> r;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const auto* it = t->topLevelItem(i);
        r.push_back(it->text(0).toStdString());
        for (int j = 0; j < it->childCount(); ++j) {
            r.push_back("  " + it->child(j)->text(0).toStdString());
            for (int k = 0; k < it->child(j)->childCount(); ++k)
                r.push_back("    " + it->child(j)->child(k)->text(0).toStdString());
        }
    }
    return r;
}

} // namespace

TEST(FinestraManipolazioneStaffe, PassoDelBloccoFinaleDalPannello)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiFs conservati(e.Base);
    TDialoghiFs dialoghi;
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    f.show();
    const auto alberoPrima = Albero(f.TreeViewEx1);
    ASSERT_TRUE(f.TB_Gestione_Staffe->isEnabled());
    f.TB_Gestione_Staffe->trigger();
    EXPECT_EQ(f.op, TFUManipolazioneTravateCA_OP::modStaffe);
    auto& s = *f.Sessione();
    int i = -1;
    for (int k = 1; k <= s.Dati.NumTratti && i < 0; ++k)
        if (s.Dati.CampataTratto[k] == 1)
            i = k;
    ASSERT_GE(i, 1);
    const retta in = s.Dati.LineaIntradosso[i];
    const vantor::TPointS p{(in.s.X + in.D.X) / 2, in.s.Y + 10};
    f.DXFInputGr1->Muovi(p);
    f.DXFInputGr1->Clicca(p);
    ASSERT_TRUE(f.PanStaffe->isVisible());
    EXPECT_EQ(f.StaticText1->text().toStdString(), "Staffe per la campata 1");
    const auto st = s.StaffeCampata(1);
    ASSERT_TRUE(st);
    ASSERT_EQ(st->NumZone, 3);
    EXPECT_EQ(f.NxComboBoxItem1->currentText().toInt(), st->Diametro);
    EXPECT_EQ(f.NxNumbracci->currentText().toInt(), st->Bracci);
    for (int b = 0; b < 3; ++b)
        EXPECT_NEAR(f.NxPasso(b)->value(), st->Passi[static_cast<std::size_t>(b)] / 10.0, 1e-6) << b;
    const double passoC = f.NxPassoC->value();

    // Block C widened: its shear fails, the tree says so.
    f.CheckBox1->setChecked(false);
    f.NxPassoC->setValue(kPassoFallitoCm);
    f.SpeedButton2->click();
    EXPECT_TRUE(s.FlagModifiche);
    auto albero = Albero(f.TreeViewEx1);
    ASSERT_FALSE(albero.empty());
    EXPECT_EQ(albero[0], "Campata 1 - Ko");
    // Under the shear check, the third block (C).
    const auto taglio = std::find(albero.begin(), albero.end(), "  Taglio");
    ASSERT_NE(taglio, albero.end());
    EXPECT_NE(std::find(taglio, albero.end(), "    Blocco 3"), albero.end());
    EXPECT_NEAR(s.StaffeCampata(1)->Passi[2], 10 * kPassoFallitoCm, 1e-3);

    // A spacing of 0: refused, the record as it was.
    f.NxPassoB->setValue(0);
    f.SpeedButton2->click();
    EXPECT_TRUE(dialoghi.d->HaMostrato("Inserire un valore positivo per il passo di ogni tratto"));
    EXPECT_NEAR(s.StaffeCampata(1)->Passi[1], st->Passi[1], 1e-3);

    // The spacings put back: the tree as at the opening.
    f.NxPassoB->setValue(st->Passi[1] / 10.0);
    f.NxPassoC->setValue(passoC);
    f.SpeedButton2->click();
    EXPECT_EQ(Albero(f.TreeViewEx1), alberoPrima);
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_manipolazione_staffe.png").string()));
    dialoghi.d->risposte = {vantor::TRisposta::No};
    f.close();
}

// The blocks' lengths in the panel: shown as the record keeps them, B
// following A and C as they are typed, C's items disabled while "Blocchi A
// e C uguali" is ticked, and "Aggiorna staffe" writing them into the span.
TEST(FinestraManipolazioneStaffe, LunghezzeDeiBlocchiDalPannello)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiFs conservati(e.Base);
    TDialoghiFs dialoghi;
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    f.show();
    f.TB_Gestione_Staffe->trigger();
    auto& s = *f.Sessione();
    int i = -1;
    for (int k = 1; k <= s.Dati.NumTratti && i < 0; ++k)
        if (s.Dati.CampataTratto[k] == 1)
            i = k;
    ASSERT_GE(i, 1);
    const retta in = s.Dati.LineaIntradosso[i];
    const vantor::TPointS p{(in.s.X + in.D.X) / 2, in.s.Y + 10};
    f.DXFInputGr1->Muovi(p);
    f.DXFInputGr1->Clicca(p);
    ASSERT_TRUE(f.PanStaffe->isVisible());
    const auto st = s.StaffeCampata(1);
    ASSERT_TRUE(st);
    ASSERT_EQ(st->NumZone, 3);
    for (int b = 0; b < 3; ++b)
        EXPECT_NEAR(f.Nxlung(b)->value(), st->Lunghezze[static_cast<std::size_t>(b)], 0.05) << b;
    EXPECT_TRUE(f.NxlungB->isReadOnly());
    const double L = s.LuceStaffeCampata(1);

    f.CheckBox1->setChecked(false);
    f.NxlungA->setValue(120);
    f.NxlungC->setValue(100);
    EXPECT_NEAR(f.NxlungB->value(), L - 220, 0.05);
    f.CheckBox1->setChecked(true);
    EXPECT_FALSE(f.NxlungC->isEnabled());
    EXPECT_FALSE(f.NxPassoC->isEnabled());
    EXPECT_NEAR(f.NxlungB->value(), L - 240, 0.05);
    f.SpeedButton2->click();
    const auto dopo = s.StaffeCampata(1);
    ASSERT_TRUE(dopo);
    EXPECT_TRUE(dopo->LunghezzeDate);
    EXPECT_NEAR(dopo->Lunghezze[0], 120, 0.05);
    EXPECT_NEAR(dopo->Lunghezze[2], 120, 0.05);
    EXPECT_NEAR(dopo->Passi[2], dopo->Passi[0], 1e-3);
    EXPECT_NEAR(f.NxlungB->value(), L - 240, 0.05);
    EXPECT_TRUE(s.FlagModifiche);

    // A and C beyond the span: refused with its message.
    f.CheckBox1->setChecked(false);
    f.NxlungA->setValue(L / 2 + 10);
    f.NxlungC->setValue(L / 2);
    f.SpeedButton2->click();
    EXPECT_TRUE(dialoghi.d->HaMostrato("La lunghezza  della dei singoli tratti non deve superare la luce totale"));
    EXPECT_NEAR(s.StaffeCampata(1)->Lunghezze[0], 120, 0.05);
    f.NxlungA->setValue(120);
    f.NxlungC->setValue(120);
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_staffe_lunghezze.png").string()));
    dialoghi.d->risposte = {vantor::TRisposta::No};
    f.close();
}

} // namespace manipolazione_staffe_prova
