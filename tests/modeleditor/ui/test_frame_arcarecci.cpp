// The purlin frame in the editor offscreen: the frame of the purlin command,
// a steel purlin asked for without a profile opens the chooser, the picked
// beams take their purlins in one undo step, a timber purlin with typed
// loads, and the purlin-hinge buttons. Hand figures beside the engine's
// test (riferimenti/arcarecci_mod3d.py: 500 cm over 150 -> 4 intervals).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameArcarecci.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

using namespace modeleditor;
using enum TBottoneMod3D;
namespace fs = std::filesystem;

namespace {

std::string ByteFA(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct EditorArc {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    TFormMod3D f;
    EditorArc()
    {
        nubrel::CreaEdificioEsempio(*m);
        m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            s.Nome = "S275", s.fk = 2750, s.E = 2100000, s.PesoSpecifico = 7850;
            auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
            l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
        });
        m->SvuotaStoria();
        f.Prepara("esempio", *m);
        f.resize(1200, 850);
        f.show();
        QTest::qWait(10);
    }
    void Clic(double x, double y, double z)
    {
        auto* p = f.Panel3D1;
        const auto s = f.ScenaSelezione();
        const auto q = p->Camera.Proietta({x, y, z}, s.Minimo, s.Massimo, p->width(), p->height());
        f.CliccatoPannello(q[0], q[1]);
    }
    // Beams 1-2 and 4-5 of storey 1 picked, then the right click.
    void DueTravi()
    {
        Clic(250, 0, 320);
        Clic(250, 450, 320);
        f.DestroPannello();
    }
    std::vector<nubrel::TPianoNum> Arcarecci() const
    {
        std::vector<nubrel::TPianoNum> r;
        for (int n = 1; n <= m->GestioneAste.numElementi(1); ++n)
            if (m->GestioneAste.getAsta1(1, n).SottoTipo == nubrel::TTipoElementoAsta::Arcareccio)
                r.push_back({1, n});
        return r;
    }
};

} // namespace

TEST(FrameArcarecci, ArcarecciTraDueTraviCliccate)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "frame_arcarecci";
    fs::create_directories(dir);
    EditorArc e;
    auto& m = *e.m;
    m.SalvaFile(dir / "prima");
    e.f.Bottone(TB_Arcarecci)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Introduci)->isChecked());
    auto* fr = e.f.FrameArcarecci;
    ASSERT_TRUE(fr->isVisible());
    EXPECT_EQ(fr->GroupBox1->title(), "Arcarecci");
    EXPECT_EQ(fr->CBSchema->currentText(), "Cerniera-Cerniera");
    EXPECT_EQ(fr->EditInterasse->value(), 150);
    EXPECT_TRUE(fr->CBCarDefault->isChecked());
    EXPECT_FALSE(fr->GroupBoxEx1->isVisible());
    // "Rot. assi automatica", ticked, reaches the insertion's values.
    EXPECT_TRUE(fr->CBSeguiFalda->isChecked());
    fr->CBSeguiFalda->setChecked(false);
    EXPECT_FALSE(e.f.Stato.FrameArcarecci.SeguiFalda);
    fr->CBSeguiFalda->setChecked(true);
    EXPECT_TRUE(e.f.Stato.FrameArcarecci.SeguiFalda);
    EXPECT_TRUE(fr->BtnSceltaProf->isEnabled());
    EXPECT_FALSE(fr->EditB->isEnabled());
    // Steel, no profile yet: the chooser opens on the picks; IPE 120 chosen.
    int chiesto = 0;
    fr->ScegliProfilato = [&](std::string& p) {
        ++chiesto;
        p = "IPE 120";
        return true;
    };
    e.DueTravi();
    EXPECT_EQ(chiesto, 1);
    EXPECT_EQ(fr->BtnSceltaProf->text(), "IPE 120");
    // 500 cm between the edge beams: 4 intervals of 125 cm, the 3 inner purlins.
    auto arc = e.Arcarecci();
    ASSERT_EQ(arc.size(), 3u);
    for (std::size_t k = 0; k < arc.size(); ++k) {
        vantor::TPoint3DS a, b;
        EstremiAsta(m, arc[k].Piano, arc[k].Num, a, b);
        EXPECT_NEAR(a.X, 125.0 * static_cast<double>(k + 1), 0.01);
        const auto& t = m.EditorTipologie.Tipologia(m.GestioneAste.getAsta1(arc[k].Piano, arc[k].Num).Sezione);
        EXPECT_EQ(t.Nome, "IPE 120");
        EXPECT_EQ(m.GestioneAste.getAsta1(arc[k].Piano, arc[k].Num).SvincoliIni, 48);
    }
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_arcarecci.png").string())));
    // The hinge button asks, then fixes every purlin; a No changes nothing;
    // one undo gives the hinges back.
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        auto* visti = d.get();
        d->risposte = {vantor::TRisposta::No, vantor::TRisposta::Si};
        auto precedenti = vantor::InstallaDialoghi(std::move(d));
        e.f.Bottone(TB_CancellaCerniereArc)->trigger();
        EXPECT_EQ(m.GestioneAste.getAsta1(arc[0].Piano, arc[0].Num).SvincoliIni, 48);
        e.f.Bottone(TB_CancellaCerniereArc)->trigger();
        EXPECT_TRUE(visti->HaMostrato("Questa operazione cancellerà le cerniere in tutti gli arcarecci. Proseguire?"));
        vantor::InstallaDialoghi(std::move(precedenti));
    }
    EXPECT_EQ(m.GestioneAste.getAsta1(arc[0].Piano, arc[0].Num).SvincoliIni, 0);
    e.f.Bottone(TB_Undo)->trigger();
    EXPECT_EQ(m.GestioneAste.getAsta1(arc[0].Piano, arc[0].Num).SvincoliIni, 48);
    // The purlins, their nodes and their type: one undo step.
    e.f.Bottone(TB_Undo)->trigger();
    EXPECT_FALSE(m.PuoAnnullare());
    m.SalvaFile(dir / "annullato");
    EXPECT_TRUE(ByteFA(dir / "prima.Modello") == ByteFA(dir / "annullato.Modello"));
    // Timber 12 x 20 with typed loads: the profile is not asked for.
    fr->CBMateriale->setCurrentIndex(1);
    EXPECT_FALSE(fr->BtnSceltaProf->isEnabled());
    EXPECT_TRUE(fr->EditB->isEnabled());
    fr->EditB->setValue(12);
    fr->EditH->setValue(20);
    fr->CBCarDefault->setChecked(false);
    EXPECT_TRUE(fr->GroupBoxEx1->isVisible());
    fr->EditCP->setValue(100);
    fr->EditCA->setValue(150);
    const float pp = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.at(0).Solaio.PesoProprio;
    EXPECT_EQ(fr->EditPP->value(), static_cast<int>(std::ceil(pp)));
    e.DueTravi();
    EXPECT_EQ(chiesto, 1);
    arc = e.Arcarecci();
    ASSERT_EQ(arc.size(), 3u);
    const auto& a = m.GestioneAste.getAsta1(arc[1].Piano, arc[1].Num);
    EXPECT_EQ(m.EditorTipologie.Tipologia(a.Sezione).Nome, "Arcareccio GL24h 12x20");
    EXPECT_NEAR(a.GIni.QzGlob, -500, 1e-3);
    EXPECT_NEAR(a.QIni.QzGlob, -187.5, 1e-3);
    e.f.close();
    fs::remove_all(dir);
}
