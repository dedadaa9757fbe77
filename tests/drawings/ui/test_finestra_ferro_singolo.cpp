// The single-bar window "Manipolazione ferri" opened from the beam-line
// rebar editor on beam line 1 of the checked example, offscreen, as the
// engineer uses it: "Modifica" on a bottom bar, a click on its end,
// "Stira", the end dragged 50 cm back along its track and fixed by a
// click, "Ok". The line's bar then equals the engine object's points, the
// live check of the edited line equals a fresh check of the same bars, and
// "Annulla modifica" gives back the bar and the outcomes it had. A web-bar
// group of 4 laid in span 1 comes back as two layers a third of the web
// apart, 4 bars when picked again. The anchorage by hand:
// tests/drawings/ui/riferimenti/finestra_ferro_singolo.py.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#include "checkdata/UGestioneDatiLayer.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/editor/UVerificheManipolazione.h"
#include "drawings/ui/UCanvasArmature.h"
#include "drawings/ui/UFormManipolaTravataCA.h"
#include "drawings/ui/UFormManipolazioneTravate.h"
#include "platform/vantor/Dialoghi.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace ferro_singolo_finestra_prova {

namespace {

struct TDialoghiProva {
    vantor::TDialoghiScriptati* d;
    std::unique_ptr<vantor::Dialoghi> prima;
    TDialoghiProva()
    {
        auto s = std::make_unique<vantor::TDialoghiScriptati>();
        d = s.get();
        prima = vantor::InstallaDialoghi(std::move(s));
    }
    ~TDialoghiProva() { vantor::InstallaDialoghi(std::move(prima)); }
};

// Per check section: the bending factor and the two resisting moments.
std::vector<float> Esiti(const TVetTraVer& v)
{
    std::vector<float> r;
    for (const auto& c : v)
        for (const auto& z : c.Sez) {
            r.push_back(z.Slu_Fl_s);
            r.push_back(z.MomResInf);
            r.push_back(z.MomResSup);
        }
    return r;
}

// The bar between its two modification points (anchorages left out).
float Corpo(const TManipFerroClass& m)
{
    double l = 0;
    for (int k = m.ptModIni; k < m.ptModFin; ++k)
        l += std::hypot(m.getCoo(k + 1).coo.X - m.getCoo(k).coo.X, m.getCoo(k + 1).coo.Y - m.getCoo(k).coo.Y);
    return static_cast<float>(l);
}

void Uguali(const std::vector<float>& a, const std::vector<float>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k)
        EXPECT_NEAR(a[k], b[k], 1e-3 * std::max(1.0f, std::fabs(b[k]))) << k;
}

} // namespace

TEST(FinestraFerroSingolo, StiraturaUnitaAllaTravataEAnnullata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TDialoghiProva dialoghi;
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    auto& s = *f.Sessione();
    const auto esitiApertura = Esiti(s.CampateVerifica);
    int a = -1;
    for (std::size_t i = 0; i < s.Ferri.size() && a < 0; ++i)
        if (s.Ferri[i].TipoFerro == checkdata::TF_DirittoInf && s.Ferri[i].Nv >= 2)
            a = static_cast<int>(i);
    ASSERT_GE(a, 0);
    const checkdata::TFerroTravata originale = s.Ferri[static_cast<std::size_t>(a)];
    // An answer with a vertex out of the concrete is refused whole.
    checkdata::TFerroTravata fuori = originale;
    fuori.Vertici[1].y -= 100;
    const auto rifiuto = s.ApplicaFerroSingolo(a, fuori);
    EXPECT_FALSE(rifiuto.Eseguita);
    EXPECT_NE(rifiuto.Messaggio.find("non sta su alcun binario"), std::string::npos) << rifiuto.Messaggio;
    EXPECT_FLOAT_EQ(s.Ferri[static_cast<std::size_t>(a)].Vertici[1].y, originale.Vertici[1].y);
    EXPECT_FALSE(s.PuoAnnullare());

    vantor::TVetPointS punti;
    float lunghezza = 0, prima = 0;
    f.EseguiFerroSingolo = [&](TFUManipolaTravataCA& w) {
        w.resize(1100, 650);
        w.show();
        EXPECT_EQ(w.windowTitle().toStdString(), "Manipolazione ferri");
        auto* m = w.mf();
        // The design anchorage of a bottom Ø14 in good bond, B450C in
        // C25/30 (NTC 2018 §4.1.2.1.1.4).
        EXPECT_NEAR(w.AncRichIni, 50.86, 0.02);
        EXPECT_NEAR(w.AncRichFin, 50.86, 0.02);
        EXPECT_EQ(m->vFE_fi, 14);
        prima = Corpo(*m);
        const vantor::TPointS fine = m->GetPoMod(false);
        w.InputGr1ElemSelez(fine.X, fine.Y);
        EXPECT_EQ(m->GetIdPtModifica(), m->ptModFin);
        w.Allunga1Click();

        EXPECT_EQ(w.fn, TModF_Allunga);
        const vantor::TPointS qui{fine.X - 50, fine.Y};
        w.InputGr1->Muovi(qui);
        w.InputGr1->Clicca(qui);
        EXPECT_EQ(w.fn, TModF_None);
        lunghezza = Corpo(*m);
        // What "Ok" hands back: the engine object closed (kind corrected,
        // a stub's key-in legs added).
        TManipFerroClass chiuso = *m;
        checkdata::TFerroTravata atteso = originale;
        ChiudiFerroSingolo(chiuso, atteso, w.edit_NFerri->value(), w.cmbDFerri->currentText().toInt(),
                           checkdata::PreferenzeGraficizzazione().AmmorsamentiMonconi);
        punti = chiuso.Punti();
        EXPECT_EQ(w.edit_LFerri->text().toStdString(), QString::number(m->CalcolaLungFerro(), 'f', 2).toStdString());
        w.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_ferro_singolo.png").string()));
        return true;
    };
    ASSERT_TRUE(f.ModificaFerroSingolo(a, originale, false))
        << (dialoghi.d->mostrati.empty() ? "" : dialoghi.d->mostrati.back().testo);
    // Shorter by the drag along the level track.
    EXPECT_NEAR(prima - lunghezza, 50, 1e-2);
    const auto& b = s.Ferri[static_cast<std::size_t>(a)];
    ASSERT_EQ(b.Nv, static_cast<int>(punti.size()));
    for (int k = 1; k <= b.Nv; ++k) {
        EXPECT_FLOAT_EQ(b.Vertici[static_cast<std::size_t>(k)].x, punti[static_cast<std::size_t>(k - 1)].X);
        EXPECT_FLOAT_EQ(b.Vertici[static_cast<std::size_t>(k)].y, punti[static_cast<std::size_t>(k - 1)].Y);
    }
    EXPECT_TRUE(b.daMAnipolazione);
    EXPECT_TRUE(s.FlagModifiche);

    // A fresh session on the same bars checks the line as the live check did.
    TArrayFerriTelai copia = ferri;
    TSessioneManipolazioneTravata fresca(e.Modello, copia);
    AttivaVerificheTravataManipolazione(fresca);
    fresca.Apri(0);
    Uguali(Esiti(s.CampateVerifica), Esiti(fresca.CampateVerifica));

    // One step back: the bar and the outcomes as at opening.
    ASSERT_TRUE(s.PuoAnnullare());
    f.AnnullaModifica();
    EXPECT_FALSE(s.PuoAnnullare());
    const auto& r = s.Ferri[static_cast<std::size_t>(a)];
    ASSERT_EQ(r.Nv, originale.Nv);
    for (int k = 1; k <= r.Nv; ++k)
        EXPECT_FLOAT_EQ(r.Vertici[static_cast<std::size_t>(k)].x, originale.Vertici[static_cast<std::size_t>(k)].x);
    Uguali(Esiti(s.CampateVerifica), esitiApertura);
}

TEST(FinestraFerroSingolo, GruppoDiParete)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TDialoghiProva dialoghi;
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    auto& s = *f.Sessione();
    auto parete = [&] {
        int n = 0;
        for (const auto& b : s.Ferri)
            n += b.TipoFerro == checkdata::TF_FerroDiPareteAnima_Sup || b.TipoFerro == checkdata::TF_FerroDiPareteAnima_Inf;
        return n;
    };
    const int n0 = parete();
    int i = -1;
    for (int k = 1; k <= s.Dati.NumTratti && i < 0; ++k)
        if (CampataTravata(s.Dati, s.Dati.CampataTratto[k]).TipoTra != 0)
            i = k;
    ASSERT_GE(i, 1);
    const retta in = s.Dati.LineaIntradosso[i];
    const vantor::TPointS P{(in.s.X + in.D.X) / 2, in.s.Y + 10};
    float dd = 0;
    f.EseguiFerroSingolo = [&](TFUManipolaTravataCA& w) {
        w.cmbNFerriParete->setCurrentText(QStringLiteral("4"));
        EXPECT_EQ(w.mf()->proiez.size(), 1u);
        dd = w.mf()->proiez[0][1].Y - w.mf()->getCoo(1).coo.Y;
        return true;
    };
    f.TB_Int_Fer_Par->trigger();
    f.DXFInputGr1->Muovi(P);
    f.DXFInputGr1->Clicca(P);
    ASSERT_EQ(parete(), n0 + 2) << (dialoghi.d->mostrati.empty() ? "" : dialoghi.d->mostrati.back().testo);
    const auto& b0 = s.Ferri[s.Ferri.size() - 2];
    const auto& b1 = s.Ferri.back();
    // The line keeps a group as its first layer with the count and the
    // further layers after it: picked again it gives back the 4 bars.
    std::string msg;
    const auto g = s.GruppoParete(TFUManipolazioneTravateCA_OP::modif, {P.X, b0.Vertici[2].y}, -1, msg);
    ASSERT_TRUE(g) << msg;
    ASSERT_FALSE(g->Gruppo.empty());
    EXPECT_EQ(g->Gruppo[0].Num, 4);
    EXPECT_EQ(g->Posizioni.size(), 2u);
    // Two layers a third of the web's height apart.
    const float h = s.Dati.LineaEstradosso[i].D.Y - in.D.Y;
    EXPECT_NEAR(dd, h / 3, 0.05);
    EXPECT_NEAR(b1.Vertici[2].y - b0.Vertici[2].y, dd, 1e-3);
}

} // namespace ferro_singolo_finestra_prova
