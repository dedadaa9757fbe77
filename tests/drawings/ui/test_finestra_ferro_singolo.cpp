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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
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

// A stretch with "Snap" down lands on the check section nearest to the
// pointer (3 cm off it), without snap on the pointer; the click that ends
// it asks the last segment's length: 120 typed puts the end 120 cm from its
// neighbour along the bar, 5 typed gives the least, 10.
TEST(FinestraFerroSingolo, StiraturaConSnapELunghezzaDigitata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TDialoghiProva dialoghi;
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    auto& s = *f.Sessione();
    int a = -1;
    for (std::size_t i = 0; i < s.Ferri.size() && a < 0; ++i)
        if (s.Ferri[i].TipoFerro == checkdata::TF_DirittoInf && s.Ferri[i].Nv >= 2)
            a = static_cast<int>(i);
    ASSERT_GE(a, 0);
    const auto tracce = s.TracceSezioniVerifica();
    ASSERT_FALSE(tracce.empty());
    for (const char* digitato : {"120", "5"}) {
        const checkdata::TFerroTravata originale = s.Ferri[static_cast<std::size_t>(a)];
        f.EseguiFerroSingolo = [&](TFUManipolaTravataCA& w) {
            auto* m = w.mf();
            const vantor::TPointS fine = m->GetPoMod(false);
            const vantor::TPointS inizio = m->GetPoMod(true);
            // The section trace nearest to 50 cm inside the end, on the bar's body.
            float xs = 0, d = 1e30f;
            for (const auto& t : tracce)
                if (std::fabs(t[0].X - t[1].X) < 1e-3 && t[0].X > inizio.X + 20 && t[0].X < fine.X - 20 &&
                    std::fabs(t[0].X - (fine.X - 50)) < d)
                    d = std::fabs(t[0].X - (fine.X - 50)), xs = t[0].X;
            EXPECT_LT(d, 1e29f);
            w.InputGr1ElemSelez(fine.X, fine.Y);
            w.Allunga1Click();
            EXPECT_EQ(w.fn, TModF_Allunga);
            w.InputGr1->Muovi({xs + 3, fine.Y});
            EXPECT_NEAR(m->getCoo(m->ptModFin).coo.X, xs + 3, 1e-3);
            w.BtnSnap->setChecked(true);
            w.InputGr1->Muovi({xs + 3, fine.Y});
            EXPECT_NEAR(m->getCoo(m->ptModFin).coo.X, xs, 1e-3);
            w.BtnSnap->setChecked(false);
            dialoghi.d->testi = {std::string(digitato)};
            w.InputGr1->Clicca({xs + 3, fine.Y});
            EXPECT_EQ(w.fn, TModF_None);
            EXPECT_TRUE(dialoghi.d->HaMostrato("Valore [cm] : "));
            const auto pm = m->getCoo(m->ptModFin).coo, pc = m->getCoo(m->ptModFin - 1).coo;
            EXPECT_NEAR(std::hypot(pm.X - pc.X, pm.Y - pc.Y), std::string(digitato) == "5" ? 10.0 : 120.0, 1e-3);
            return true;
        };
        ASSERT_TRUE(f.ModificaFerroSingolo(a, originale, false))
            << (dialoghi.d->mostrati.empty() ? "" : dialoghi.d->mostrati.back().testo);
    }
}

// A generated bar whose anchorages the check designed (preference
// "PersAncor_Attiva"): "Modifica" first asks whether to change only count
// and diameter. "Sì": the window without its canvas and geometry commands,
// the bar keeps its points and stays a generated one with the new count;
// "No": the whole editor. Without the preference no question.
TEST(FinestraFerroSingolo, DomandaSoloNumeroEDiametro)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TDialoghiProva dialoghi;
    auto& pref = checkdata::PreferenzeVerifiche().Varie;
    const bool primaPref = pref.PersAncor_Attiva;
    struct TRimetti {
        checkdata::TBool& v;
        bool b;
        ~TRimetti() { v = b; }
    } rimetti{pref.PersAncor_Attiva, primaPref};
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    auto& s = *f.Sessione();
    int a = -1;
    for (std::size_t i = 0; i < s.Ferri.size() && a < 0; ++i)
        if (s.Ferri[i].TipoFerro == checkdata::TF_DirittoInf && s.Ferri[i].Nv >= 2 && !s.Ferri[i].daMAnipolazione)
            a = static_cast<int>(i);
    ASSERT_GE(a, 0);
    const checkdata::TFerroTravata originale = s.Ferri[static_cast<std::size_t>(a)];
    bool bloccata = false, aperta = false;
    f.EseguiFerroSingolo = [&](TFUManipolaTravataCA& w) {
        aperta = true;
        bloccata = w.ST_BloccaGeom->isVisibleTo(&w) && !w.BtnStira->isEnabled() && !w.InputGr1->isVisibleTo(&w);
        if (bloccata) {
            w.show();
            w.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_ferro_numero_diametro.png").string()));
        }
        w.edit_NFerri->setValue(originale.Num + 1);
        return true;
    };
    pref.PersAncor_Attiva = true;
    dialoghi.d->risposte = {vantor::TRisposta::Si};
    ASSERT_TRUE(f.ModificaFerroSingolo(a, originale, false));
    EXPECT_TRUE(dialoghi.d->HaMostrato(kDomandaSoloNumeroEDiametro));
    EXPECT_TRUE(bloccata);
    {
        const auto& b = s.Ferri[static_cast<std::size_t>(a)];
        EXPECT_EQ(b.Num, originale.Num + 1);
        EXPECT_FALSE(b.daMAnipolazione);
        ASSERT_EQ(b.Nv, originale.Nv);
        for (int k = 1; k <= b.Nv; ++k) {
            EXPECT_FLOAT_EQ(b.Vertici[static_cast<std::size_t>(k)].x, originale.Vertici[static_cast<std::size_t>(k)].x);
            EXPECT_FLOAT_EQ(b.Vertici[static_cast<std::size_t>(k)].y, originale.Vertici[static_cast<std::size_t>(k)].y);
        }
    }
    // "No": the whole editor.
    dialoghi.d->mostrati.clear();
    dialoghi.d->risposte = {vantor::TRisposta::No};
    ASSERT_TRUE(f.ModificaFerroSingolo(a, s.Ferri[static_cast<std::size_t>(a)], false));
    EXPECT_TRUE(dialoghi.d->HaMostrato(kDomandaSoloNumeroEDiametro));
    EXPECT_FALSE(bloccata);
    EXPECT_TRUE(s.Ferri[static_cast<std::size_t>(a)].daMAnipolazione);
    // A bar edited by hand, or the preference off: no question.
    for (bool attiva : {true, false}) {
        pref.PersAncor_Attiva = attiva;
        dialoghi.d->mostrati.clear();
        aperta = false;
        const checkdata::TFerroTravata g = attiva ? s.Ferri[static_cast<std::size_t>(a)] : originale;
        ASSERT_TRUE(f.ModificaFerroSingolo(a, g, false));
        EXPECT_TRUE(aperta);
        EXPECT_FALSE(dialoghi.d->HaMostrato(kDomandaSoloNumeroEDiametro)) << attiva;
        EXPECT_FALSE(bloccata);
    }
}

} // namespace ferro_singolo_finestra_prova
