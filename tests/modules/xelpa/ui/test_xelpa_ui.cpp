// The panel module's window as an engineer drives it: opened on the sample
// wall it shows the calculation's outcomes; the layup, general data and
// geometry windows work on the window's copy only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "modules/xelpa/Xelpa_utils.h"
#include "modules/xelpa/ui/Xelpa_Main.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Sistemaoperativo.h"

using namespace xelpa;

class FinestraXelpa : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        script_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
        vecchioEsegui_ = TXelpa_FoMain::EseguiDialogo;
    }
    void TearDown() override
    {
        TXelpa_FoMain::EseguiDialogo = vecchioEsegui_;
        vantor::InstallaDialoghi(std::move(vecchi_));
    }
    // The next data window: `f` plays the user on it and gives the result.
    template <class D>
    void Utente(std::function<int(D&)> f)
    {
        TXelpa_FoMain::EseguiDialogo = [f](QDialog& d) {
            auto* w = dynamic_cast<D*>(&d);
            EXPECT_NE(w, nullptr);
            return w ? f(*w) : int(QDialog::Rejected);
        };
    }
    static QString Testo(const TXelpa_FoMain& f) { return f.REdM->toPlainText(); }

    std::unique_ptr<vantor::Dialoghi> vecchi_;
    vantor::TDialoghiScriptati* script_ = nullptr;
    std::function<int(QDialog&)> vecchioEsegui_;
};

TEST_F(FinestraXelpa, ApertoSulCampioneMostraGliEsitiDelCalcolo)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Xelpa"));
    EXPECT_EQ(f.Ste_Spessore->text(), QStringLiteral("s = 160.00 mm")); // 30+30+40+30+30
    EXPECT_EQ(f.Ste_Destinazione->text(), QStringLiteral("ELEMENTO PARETE"));
    EXPECT_EQ(f.Ste_NormaTecnica->text(), QStringLiteral("NTC - D.M. 17/01/2018"));
    EXPECT_EQ(f.Ste_DefGEN->text(), QStringLiteral("MASSICCIO"));
    EXPECT_EQ(f.Ste_TipoLegno->text(), QStringLiteral("C24"));
    EXPECT_EQ(f.Ste_Numero_AzioniCons->text(), QStringLiteral("AZIONI  : 2"));
    EXPECT_EQ(f.Ste_Numero_COMBCons->text(), QStringLiteral("COMBIN. : 3"));
    ASSERT_EQ(f.LBx_COMB->count(), 3);
    EXPECT_EQ(f.LBx_COMB->item(2)->text(), QStringLiteral("SLE Rara Comb. 1"));

    f.AnalisiCompletaExecute();
    // The same input through the engine alone, stored as a wall record
    // keeps it: every outcome line of the record is on the screen.
    TXelpa_Verifiche v;
    v.SetClasse(ProvaInput());
    v.VResistenzaSigma(0);
    v.VResistenzaTau(0);
    v.VStabilita(0);
    v.VDeformabilita(0);
    checkdata::TXlam x;
    v.CopiaInXlam(x);
    TXelpa_Verifiche letta;
    letta.SetClasse(ProvaInput());
    letta.CaricaDaXlam(x);
    const QString testo = Testo(f);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Tutte le combinazioni")));
    const auto mostrati = f.WdLoc()->Riepiloghi();
    const auto registrati = letta.Riepiloghi();
    int effettuate = 0;
    for (std::size_t k = 0; k < registrati.size(); ++k) {
        const auto& r = *registrati[k];
        effettuate += r.effettuata;
        EXPECT_EQ(mostrati[k]->effettuata, r.effettuata) << r.nome;
        EXPECT_FLOAT_EQ(mostrati[k]->coefficiente_globale, r.coefficiente_globale) << r.nome;
        const double kmod = r.effettuata ? v.KMod(r.id_comb) : -1.0;
        for (const auto& riga : RigheRiepilogoVerifica(r, kmod))
            EXPECT_TRUE(testo.contains(QString::fromStdString(riga))) << riga;
    }
    // A wall: two normal-stress, five shear, two stability outcomes.
    EXPECT_EQ(effettuate, 9);
}

TEST_F(FinestraXelpa, StratoPiuSpessoSollecitaMenoEDatiNonTornanoIndietro)
{
    const auto originale = ProvaInput();
    TXelpa_FoMain f;
    f.Apri(originale);
    f.AnalisiCompletaExecute();
    // Compression with bending about y at node 11, combination 1:
    // Ny = 1.3·(−300) + 1.5·(−200) = −690 N/mm on the layers along y
    // (1, 3, 5: 30 + 40 + 30 = 100 mm net), σc = Ny/A_net = −6.90 N/mm².
    const auto& rv = f.WdLoc()->RV_N[1];
    ASSERT_EQ(rv.tipo, TVS_PressoFlessione);
    EXPECT_EQ(rv.id_nodo, 11);
    EXPECT_EQ(rv.id_comb, 1);
    EXPECT_NEAR(rv.sfruttamento[0].tensione, -6.90, 1e-4);
    const double u0 = rv.coefficiente_globale, stab0 = f.WdLoc()->RV_Stab[1].coefficiente_globale;

    Utente<TFoSezTrasv>([](TFoSezTrasv& d) {
        EXPECT_EQ(d.DefSezioni_ListaStrati->rowCount(), 5);
        EXPECT_EQ(d.DefSezioni_ListaStrati->item(2, 1)->text(), QStringLiteral("40.00"));
        d.ComboBox3->setCurrentIndex(1);
        d.DefSezioni_ListaStrati->item(2, 1)->setText(QStringLiteral("60"));
        return int(QDialog::Accepted);
    });
    f.SezioneExecute();
    // The change voids the checks.
    EXPECT_FALSE(f.WdLoc()->VerificaEs);
    EXPECT_FALSE(f.WdLoc()->QualcheVerificaEseguita());
    EXPECT_TRUE(Testo(f).isEmpty());
    EXPECT_EQ(f.Ste_Spessore->text(), QStringLiteral("s = 180.00 mm"));
    f.AnalisiCompletaExecute();
    // 120 mm net along y: σc = −690/120 = −5.75 N/mm²; the net-section
    // modulus grows too, so the utilisation and the buckling ratio drop.
    EXPECT_EQ(f.WdLoc()->RV_N[1].id_nodo, 11);
    EXPECT_NEAR(f.WdLoc()->RV_N[1].sfruttamento[0].tensione, -5.75, 1e-4);
    EXPECT_LT(f.WdLoc()->RV_N[1].coefficiente_globale, u0);
    EXPECT_LT(f.WdLoc()->RV_Stab[1].coefficiente_globale, stab0);
    // The caller's input is untouched.
    EXPECT_FLOAT_EQ(originale.Laminato[2].spessore, 40.0f);
    EXPECT_FLOAT_EQ(f.Input().Laminato[2].spessore, 60.0f);
}

TEST_F(FinestraXelpa, StratoSenzaSpessoreRifiutato)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    Utente<TFoSezTrasv>([](TFoSezTrasv& d) {
        d.DefSezioni_ListaStrati->item(3, 1)->setText(QStringLiteral("0"));
        return int(QDialog::Accepted);
    });
    f.SezioneExecute();
    EXPECT_TRUE(script_->HaMostrato("Lo strato 4 ha spessore nullo"));
    EXPECT_FLOAT_EQ(f.Input().Laminato[3].spessore, 30.0f);
    ASSERT_NE(f.WdLoc(), nullptr);
    EXPECT_EQ(f.Ste_Spessore->text(), QStringLiteral("s = 160.00 mm"));

    // A panel that comes with such a layer opens empty, with the reason.
    auto rotto = ProvaInput();
    rotto.Laminato[1].spessore = 0;
    TXelpa_FoMain g;
    g.Apri(rotto);
    EXPECT_TRUE(script_->HaMostrato("lo strato 2 ha spessore nullo"));
    EXPECT_EQ(g.WdLoc(), nullptr);
    g.AnalisiCompletaExecute();
    EXPECT_TRUE(Testo(g).isEmpty());
}

TEST_F(FinestraXelpa, DatiGeneraliAnnullaBetaErrataEConferma)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    struct TCaso {
        const char* nome;
        std::function<int(TXelpa_FoDatiGenerali&)> utente;
        const char* messaggio;
        const char* destinazione;
    };
    const TCaso casi[] = {
        {"annulla dopo aver cambiato",
         [](TXelpa_FoDatiGenerali& d) {
             d.Cbx_DestUSO->setCurrentIndex(2);
             d.Cbx_Normativa->setCurrentIndex(1);
             return int(QDialog::Rejected);
         },
         nullptr, "ELEMENTO PARETE"},
        {"beta sotto 0.1",
         [](TXelpa_FoDatiGenerali& d) {
             d.Cbx_DestUSO->setCurrentIndex(2);
             d.Ed_BXY->setText(QStringLiteral("0.05"));
             return int(QDialog::Accepted);
         },
         "Il valore di Bxy non è corretto!", "ELEMENTO PARETE"},
        {"solaio confermato",
         [](TXelpa_FoDatiGenerali& d) {
             EXPECT_EQ(d.Ed_BXY->text(), QStringLiteral("1.00"));
             d.Cbx_DestUSO->setCurrentIndex(2);
             d.Led_Nome->setText(QStringLiteral("Solaio di prova"));
             return int(QDialog::Accepted);
         },
         nullptr, "ELEMENTO SOLAIO"},
    };
    for (const auto& c : casi) {
        script_->mostrati.clear();
        Utente<TXelpa_FoDatiGenerali>(c.utente);
        f.DatiGeneraliExecute();
        if (c.messaggio) {
            EXPECT_TRUE(script_->HaMostrato(c.messaggio)) << c.nome;
        } else {
            EXPECT_TRUE(script_->mostrati.empty()) << c.nome;
        }
        EXPECT_EQ(f.Ste_Destinazione->text(), QString::fromUtf8(c.destinazione)) << c.nome;
    }
    EXPECT_EQ(f.Ste_NomeElemento->text(), QStringLiteral("Solaio di prova"));
    EXPECT_EQ(f.Ste_NormaTecnica->text(), QStringLiteral("NTC - D.M. 17/01/2018"));
    // A floor has deflection checks and no in-plane shear.
    f.AnalisiCompletaExecute();
    EXPECT_FALSE(f.WdLoc()->RV_T[P_XY].effettuata);
    EXPECT_TRUE(f.WdLoc()->RV_R[1].effettuata);
}

TEST_F(FinestraXelpa, GeometriaSoloMostrataECombinazioneCliccata)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    f.AnalisiCompletaExecute();
    Utente<TFoGeometria>([](TFoGeometria& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Geometria dell'elemento"));
        EXPECT_EQ(d.ContornoEsterno->rowCount(), 4);
        EXPECT_EQ(d.ContornoEsterno->item(2, 1)->text(), QStringLiteral("300.00"));
        d.CkBx_Sezioni->setChecked(true);
        return int(QDialog::Accepted);
    });
    f.DefGeometriaExecute();
    // Looking at the geometry keeps the checks.
    EXPECT_TRUE(f.WdLoc()->VerificaEs);
    EXPECT_FALSE(Testo(f).isEmpty());
    // The third line is table combination 4 (the third one is inactive).
    f.LBx_COMBClick(2);
    EXPECT_TRUE(Testo(f).startsWith(QStringLiteral("COMBINAZIONE 4")));
    for (const auto* r : f.WdLoc()->Riepiloghi()) {
        if (r->effettuata) {
            EXPECT_EQ(r->id_comb, 4) << r->nome;
        }
    }
}

// "Relazione di Calcolo": refused until the checks ran ("Eseguire prima le
// verifiche!", nothing written); after "Analisi Completa" "Nuovo.xelpa.rtf"
// in the report folder, opened in its program, holding the panel's name,
// its layup (30 + 30 + 40 + 30 + 30 = 160 mm) and every summary line of the
// outcomes the window shows, read back by our reader and by unrtf; loading
// the panel again refuses it anew.
TEST_F(FinestraXelpa, RelazioneDopoLeVerifiche)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "xelpa_relazione";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TXelpa_FoMain::CartellaRelazione = dir;
    std::vector<fs::path> aperti;
    auto primaApri = vantor::InstallaApriConProgramma([&](const fs::path& p, bool) {
        aperti.push_back(p);
        return true;
    });
    struct TRimetti {
        std::function<void()> f;
        ~TRimetti() { f(); }
    } rimetti{[&] {
        vantor::InstallaApriConProgramma(std::move(primaApri));
        TXelpa_FoMain::CartellaRelazione.clear();
    }};
    const fs::path file = dir / "Nuovo.xelpa.rtf";
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    f.RelazioneExecute();
    ASSERT_FALSE(script_->mostrati.empty());
    EXPECT_EQ(script_->mostrati.back().testo, "Eseguire prima le verifiche!");
    EXPECT_FALSE(fs::exists(file));

    f.AnalisiCompletaExecute();
    f.RelazioneExecute();
    ASSERT_TRUE(fs::exists(file));
    ASSERT_EQ(aperti, std::vector<fs::path>{file});
    std::ifstream in(file, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> paragrafi;
    for (const auto& b : vantor::LeggiRtf(rtf).blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            paragrafi.push_back(p->testo);
    auto ha = [&](const std::string& t) {
        return std::find(paragrafi.begin(), paragrafi.end(), t) != paragrafi.end();
    };
    EXPECT_TRUE(ha("Pannello " + f.WdLoc()->NomeElem));
    EXPECT_TRUE(ha("Strato 3\t: spessore 40.00 mm, orditura 90.00°"));
    EXPECT_TRUE(ha("Spessore totale\t: 160.00 mm"));
    // Normal stresses along Y by hand (riferimenti/xelpa_relazione.py):
    // k_mod 0.80, fc,0,d 11.59, k_sys fm,d 14.57, sigma -6.90, ratio 0.60.
    EXPECT_TRUE(ha(" Coefficiente umidità k_mod \t: 0.80"));
    EXPECT_TRUE(ha(" Resistenza di Compressione [N/mm²]\t: 11.59 N/mm²"));
    EXPECT_TRUE(ha(" Resistenza di Flessione [N/mm²]\t: 14.57 N/mm²"));
    EXPECT_TRUE(ha(" Tensione sollecitante di Compressione [N/mm²]\t: -6.90 N/mm²"));
    EXPECT_TRUE(ha(" Coefficiente di sfruttamento di Compressione\t: 0.60"));
    int righe = 0;
    for (const auto* r : f.WdLoc()->Riepiloghi()) {
        const double kmod = r->effettuata && r->tipo < TVS_Stabilita ? f.WdLoc()->KMod(r->id_comb) : -1.0;
        for (const auto& riga : RigheRiepilogoVerifica(*r, kmod)) {
            EXPECT_TRUE(ha(riga)) << riga;
            ++righe;
        }
    }
    EXPECT_GT(righe, 60);
    if (std::system("command -v unrtf >/dev/null 2>&1") == 0) {
        FILE* p = popen(("unrtf --text '" + file.string() + "' 2>/dev/null").c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char b[4096];
        while (std::size_t n = fread(b, 1, sizeof b, p))
            out.append(b, n);
        pclose(p);
        for (const char* t : {"Spessore totale", "160.00 mm", "Coefficiente di Sfruttamento"})
            EXPECT_NE(out.find(t), std::string::npos) << t;
    }
    fs::remove(file);
    f.Apri(ProvaInput());
    f.RelazioneExecute();
    EXPECT_EQ(script_->mostrati.back().testo, "Eseguire prima le verifiche!");
    EXPECT_FALSE(fs::exists(file));
}

// The combinations of the deflection checks, shown and never changed: the
// sample's characteristic combination G + Q asked for deflection, service
// class 1 (k_def 0.6, EN 1995-1-1 Table 3.2): instantaneous 1.000 / 1.000,
// final with creep c (1 + psi2 k_def), G permanent (psi2 1) 1.600, Q psi2
// 0.3 1.180 (riferimenti/xelpa_relazione.py). "Sforzi generalizzati" is
// under "Dati".
TEST_F(FinestraXelpa, CombinazioniDiDeformabilita)
{
    auto in = ProvaInput();
    in.consideraDeformabilita = {true, false, false};
    TXelpa_FoMain f;
    f.Apri(in);
    std::vector<std::vector<std::string>> righe;
    QString titolo;
    Utente<TFoCombinazioniXlam>([&](TFoCombinazioniXlam& d) {
        titolo = d.windowTitle();
        righe.clear();
        for (int r = 0; r < d.Tabella->rowCount(); ++r) {
            righe.emplace_back();
            for (int c = 0; c < d.Tabella->columnCount(); ++c)
                righe.back().push_back(d.Tabella->item(r, c)->text().toStdString());
        }
        return int(QDialog::Rejected);
    });
    f.Comb_DEF_istExecute();
    EXPECT_EQ(titolo.toStdString(), "Combinazioni azioni per deformabilità istantanea");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"SLE Rara Comb. 1", "1.000", "1.000"}));
    f.Comb_DEF_TotExecute();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"SLE Rara Comb. 1", "1.600", "1.180"}));
    // Nothing changed in the panel.
    EXPECT_EQ(f.Input().comb.size(), in.comb.size());
    EXPECT_FLOAT_EQ(f.Input().comb[3].Coeff[0], 1.0f);
    bool sotto = false;
    for (auto* m : f.menuBar()->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("Dati"))
            for (auto* a : m->actions())
                sotto = sotto || a->text() == QStringLiteral("Sforzi generalizzati");
    EXPECT_TRUE(sotto);
}

// "Dati generali" shows the code's partial factors of the timber beside the
// imposed one, following the code chosen: NTC 2018 and D.M. 2008 Tab.
// 4.4.III 1.50 solid / 1.45 glued laminated, EN 1995-1-1 Table 2.3 1.30 /
// 1.25.
TEST_F(FinestraXelpa, GammaDellaNormativaNeiDatiGenerali)
{
    TXelpa_FoDatiGenerali d(ProvaInput());
    const struct {
        int norma;
        const char *massiccio, *lamellare;
    } casi[] = {{2, "1.50", "1.45"}, {1, "1.30", "1.25"}, {0, "1.50", "1.45"}};
    for (const auto& c : casi) {
        d.Cbx_Normativa->setCurrentIndex(c.norma);
        EXPECT_EQ(d.Led_GammaMassiccio->text().toStdString(), c.massiccio) << c.norma;
        EXPECT_EQ(d.Led_GammaLamellare->text().toStdString(), c.lamellare) << c.norma;
    }
}
