// The panel module's window as an engineer drives it: opened on the sample
// wall it shows the calculation's outcomes; the layup, general data and
// geometry windows work on the window's copy only.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/xelpa/Xelpa_File.h"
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
        {"beta non numerica",
         [](TXelpa_FoDatiGenerali& d) {
             d.Cbx_DestUSO->setCurrentIndex(2);
             d.Ed_BXY->setText(QStringLiteral("0.05x"));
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

// The report "Nuovo.xelpa.rtf" as the engineer opens it: LibreOffice
// headless reads it and writes it out as text, holding the panel's layup
// (30 + 30 + 40 + 30 + 30 = 160 mm) and the summary's wording.
TEST_F(FinestraXelpa, RelazioneApertaDaLibreOffice)
{
    namespace fs = std::filesystem;
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "xelpa_relazione_lo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TXelpa_FoMain::CartellaRelazione = dir;
    auto primaApri = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    struct TRimetti {
        std::function<void()> f;
        ~TRimetti() { f(); }
    } rimetti{[&] {
        vantor::InstallaApriConProgramma(std::move(primaApri));
        TXelpa_FoMain::CartellaRelazione.clear();
    }};
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    f.AnalisiCompletaExecute();
    f.RelazioneExecute();
    const fs::path file = dir / "Nuovo.xelpa.rtf";
    ASSERT_TRUE(fs::exists(file));
    const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                            "' timeout 180 soffice -env:UserInstallation=file://" + (dir / "profilo").string() +
                            " --headless --convert-to txt:Text --outdir '" + dir.string() + "' '" + file.string() +
                            "' > lo.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "Nuovo.xelpa.txt", std::ios::binary);
    ASSERT_TRUE(in) << "LibreOffice did not convert the report";
    const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* t : {"Spessore totale", "160.00 mm", "Strato 3", "Coefficiente di sfruttamento di Compressione"})
        EXPECT_NE(testo.find(t), std::string::npos) << t;
    fs::remove_all(dir);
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
    // The window reads the panel it was given while it is open.
    const auto pannello = ProvaInput();
    TXelpa_FoDatiGenerali d(pannello);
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

// The panel's own actions and combinations edited: the duration class of a
// combination follows its actions, so k_mod moves with it (values in
// riferimenti/dati_materiale_azioni.py, NTC 2018 Tab. 4.4.IV, solid timber,
// service class 1). Cancel and refused values leave the panel as it was.
TEST_F(FinestraXelpa, AzioniECombinazioniModificateCambianoKmod)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    ASSERT_NE(f.WdLoc(), nullptr);
    EXPECT_NEAR(f.WdLoc()->KMod(2), 0.60, 1e-9);

    Utente<TFoCombinazioniXlam>([](TFoCombinazioniXlam& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Combinazioni di Carico");
        d.Tabella->item(1, 2)->setText(QStringLiteral("abc"));
        return int(QDialog::Accepted);
    });
    f.CombinazioniCaricoExecute();
    EXPECT_TRUE(script_->HaMostrato("non è un numero"));
    EXPECT_FLOAT_EQ(f.Input().comb[1].Coeff[1], 0.0f);

    Utente<TFoCombinazioniXlam>([](TFoCombinazioniXlam& d) {
        d.Tabella->item(1, 2)->setText(QStringLiteral("1,5"));
        return int(QDialog::Rejected);
    });
    f.CombinazioniCaricoExecute();
    EXPECT_FLOAT_EQ(f.Input().comb[1].Coeff[1], 0.0f);

    f.AnalisiCompletaExecute();
    ASSERT_TRUE(f.WdLoc()->VerificaEs);
    Utente<TFoCombinazioniXlam>([](TFoCombinazioniXlam& d) {
        d.Tabella->item(1, 2)->setText(QStringLiteral("1,5"));
        return int(QDialog::Accepted);
    });
    f.CombinazioniCaricoExecute();
    EXPECT_FLOAT_EQ(f.Input().comb[1].Coeff[1], 1.5f);
    EXPECT_EQ(f.Input().comb[1].Durata, 2);
    EXPECT_NEAR(f.WdLoc()->KMod(2), 0.80, 1e-9);
    EXPECT_FALSE(f.WdLoc()->VerificaEs);
    // The inactive combination is not in the table and keeps its values.
    EXPECT_FLOAT_EQ(f.Input().comb[2].Coeff[0], 9.0f);

    Utente<TFoAzioniCaricoXlam>([](TFoAzioniCaricoXlam& d) {
        d.Tabella->item(1, 5)->setText(QStringLiteral("1.5"));
        return int(QDialog::Accepted);
    });
    f.AzioniCaricoExecute();
    EXPECT_TRUE(script_->HaMostrato("Il valore di ψ2 dell'azione 2 non è corretto"));
    EXPECT_FLOAT_EQ(f.Input().AzBase[1].Psi2, 0.3f);

    Utente<TFoAzioniCaricoXlam>([](TFoAzioniCaricoXlam& d) {
        d.Durata[1]->setCurrentIndex(3);
        d.Tabella->item(1, 0)->setText(QStringLiteral("Neve"));
        d.Tabella->item(1, 5)->setText(QStringLiteral("0.2"));
        return int(QDialog::Accepted);
    });
    f.AzioniCaricoExecute();
    EXPECT_EQ(f.Input().AzBase[1].Nome, "Neve");
    EXPECT_FLOAT_EQ(f.Input().AzBase[1].Psi2, 0.2f);
    EXPECT_NEAR(f.WdLoc()->KMod(1), 0.90, 1e-9);
}

// "TIPOLOGIA LEGNO": a class of the tables brings its values (EN 14080
// GL24h, NTC 2018 Tab. 4.4.III γM 1.45) to the panel and its layers; a user
// value that is not a number is refused.
TEST_F(FinestraXelpa, MaterialeDelPannello)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    Utente<TFoMaterialeXlam>([](TFoMaterialeXlam& d) {
        EXPECT_EQ(d.Cbx_Classe->currentText().toStdString(), "Legno definito dall'utente");
        d.Valori[5]->setText(QStringLiteral("x"));
        return int(QDialog::Accepted);
    });
    f.MaterialeExecute();
    EXPECT_TRUE(script_->HaMostrato("Il valore di fv,k [N/mm²] non è corretto"));
    EXPECT_EQ(f.Input().mat.Nome, "C24");

    Utente<TFoMaterialeXlam>([](TFoMaterialeXlam& d) {
        const int i = d.Cbx_Classe->findText(QStringLiteral("GL24h"));
        EXPECT_GE(i, 0);
        d.Cbx_Classe->setCurrentIndex(i);
        EXPECT_EQ(d.Valori[1]->text().toStdString(), "19.2");
        EXPECT_TRUE(d.Valori[1]->isReadOnly());
        return int(QDialog::Accepted);
    });
    f.MaterialeExecute();
    const auto& m = f.Input().mat;
    EXPECT_EQ(m.Nome, "GL24h");
    EXPECT_TRUE(m.Lamellare);
    EXPECT_FLOAT_EQ(m.GammaM, 1.45f);
    EXPECT_FLOAT_EQ(m.Profilo.fmk, 24.0f);
    EXPECT_FLOAT_EQ(m.Profilo.ft0k, 19.2f);
    EXPECT_FLOAT_EQ(m.Profilo.fc0k, 24.0f);
    EXPECT_FLOAT_EQ(m.Profilo.fvk, 3.5f);
    EXPECT_FLOAT_EQ(m.Profilo.E0mean, 11500.0f);
    EXPECT_FLOAT_EQ(m.Profilo.rhok, 385.0f);
    for (const auto& l : f.Input().Laminato)
        EXPECT_EQ(l.materiale.Nome, "GL24h");
    EXPECT_EQ(f.Ste_DefGEN->text(), QStringLiteral("LAMELLARE"));
    EXPECT_EQ(f.Ste_TipoLegno->text(), QStringLiteral("GL24h"));
}

// "About Xelpa" shows the splash without its timer, so it stays until
// clicked.
TEST_F(FinestraXelpa, AboutRestaFinoAlClic)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    ASSERT_NE(f.Splash(), nullptr);
    f.AboutExecute();
    EXPECT_TRUE(f.Splash()->isVisible());
    EXPECT_FALSE(f.Splash()->Timer1->isActive());
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f.Splash(), &clic);
    EXPECT_FALSE(f.Splash()->isVisible());
}

// The user's values typed in "TIPOLOGIA LEGNO" survive a look at a class of
// the tables: back on "Legno definito dall'utente" they are there, and OK
// takes them.
TEST_F(FinestraXelpa, MaterialeUtenteTieneIValoriScritti)
{
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    Utente<TFoMaterialeXlam>([](TFoMaterialeXlam& d) {
        const int utente = d.Cbx_Classe->currentIndex();
        EXPECT_EQ(d.Cbx_Classe->currentText().toStdString(), "Legno definito dall'utente");
        d.Valori[0]->setText(QStringLiteral("27.5"));
        d.Valori[5]->setText(QStringLiteral("3,9"));
        d.Led_Nome->setText(QStringLiteral("Larice"));
        d.Ch_Lamellare->setChecked(true);
        d.Cbx_Classe->setCurrentIndex(d.Cbx_Classe->findText(QStringLiteral("C30")));
        EXPECT_EQ(d.Valori[0]->text().toStdString(), "30");
        EXPECT_EQ(d.Led_Nome->text().toStdString(), "C30");
        d.Cbx_Classe->setCurrentIndex(d.Cbx_Classe->findText(QStringLiteral("GL24h")));
        d.Cbx_Classe->setCurrentIndex(utente);
        EXPECT_EQ(d.Valori[0]->text().toStdString(), "27.5");
        EXPECT_EQ(d.Valori[5]->text().toStdString(), "3,9");
        EXPECT_EQ(d.Led_Nome->text().toStdString(), "Larice");
        EXPECT_TRUE(d.Ch_Lamellare->isChecked());
        EXPECT_FALSE(d.Valori[0]->isReadOnly());
        return int(QDialog::Accepted);
    });
    f.MaterialeExecute();
    const auto& m = f.Input().mat;
    EXPECT_EQ(m.Nome, "Larice");
    EXPECT_FLOAT_EQ(m.Profilo.fmk, 27.5f);
    EXPECT_FLOAT_EQ(m.Profilo.fvk, 3.9f);
    EXPECT_FLOAT_EQ(m.Profilo.ft0k, 14.5f); // untouched: the sample's own
}

// The general data window: the service class described, the pictures
// beside β and the material factors, the β mode the input came with kept.
TEST_F(FinestraXelpa, DatiGeneraliClasseDiServizioImmaginiEModoBeta)
{
    TXelpa_FoMain f;
    auto in = ProvaInput();
    in.STA_CalcBeta = 1;
    f.Apri(in);
    Utente<TXelpa_FoDatiGenerali>([](TXelpa_FoDatiGenerali& d) {
        EXPECT_NE(d.Ste_DefClasseServizio->text().indexOf(QStringLiteral("65%")), -1);
        d.Cbx_ClasseServizio->setCurrentIndex(1);
        EXPECT_NE(d.Ste_DefClasseServizio->text().indexOf(QStringLiteral("85%")), -1);
        d.Cbx_ClasseServizio->setCurrentIndex(2);
        EXPECT_NE(d.Ste_DefClasseServizio->text().indexOf(QStringLiteral("classe di servizio 2")), -1);
        for (QLabel* l : {d.Img_Beta, d.Img_GammaMassiccio, d.Img_GammaLamellare}) {
            EXPECT_FALSE(l->pixmap().isNull());
            EXPECT_GT(l->pixmap().width(), 20);
        }
        EXPECT_FALSE(d.Rdb_Beta_Geom->isChecked());
        EXPECT_TRUE(d.Rdb_Beta_Manual->isChecked());
        EXPECT_TRUE(d.Rdb_Beta_Manual->isHidden());
        return int(QDialog::Accepted);
    });
    f.DatiGeneraliExecute();
    EXPECT_EQ(f.Input().ClasseServ, 3);
    EXPECT_EQ(f.Input().STA_CalcBeta, 1);
}

// β 0.05: accepted with β from the geometry, where the stability check
// takes no less than half the panel's extent (the same kc as β 0.5);
// refused when the input came with β given by hand, where it would be
// applied as it is. Hand values: riferimenti/beta_geometria.py.
TEST_F(FinestraXelpa, BetaSotto01SoloConModoGeometria)
{
    struct TCaso {
        uint8_t modo;
        const char* testo;
        bool accettato;
    };
    const TCaso casi[] = {{0, "0.05", true}, {1, "0.05", false}, {1, "0.3", true}, {0, "-1", false}};
    for (const auto& c : casi) {
        TXelpa_FoMain f;
        auto in = ProvaInput();
        in.STA_CalcBeta = c.modo;
        f.Apri(in);
        script_->mostrati.clear();
        Utente<TXelpa_FoDatiGenerali>([&](TXelpa_FoDatiGenerali& d) {
            d.Ed_BXY->setText(QString::fromUtf8(c.testo));
            return int(QDialog::Accepted);
        });
        f.DatiGeneraliExecute();
        EXPECT_EQ(script_->HaMostrato("Il valore di Bxy non è corretto!"), !c.accettato) << c.testo;
        EXPECT_FLOAT_EQ(f.Input().STA_BXY, c.accettato ? std::stof(c.testo) : 1.0f) << c.testo;
        EXPECT_EQ(f.Input().STA_CalcBeta, c.modo);
    }
}

// β 0.05 typed "da Geometria": the general data window says under the field
// that the check takes 0.50 and why, the note going as the value changes;
// accepted, the stability outcomes of the window's summary repeat it.
TEST_F(FinestraXelpa, BetaSottoMetaDaGeometriaAvvisatoEScrittoNegliEsiti)
{
    const QString nota = QStringLiteral("β da geometria 0.05 portato a 0.50: un pannello vincolato ai bordi non "
                                        "sbanda su meno di metà della sua estensione");
    {
        // The window reads the panel it was given while it is open.
        const auto pannello = ProvaInput();
        TXelpa_FoDatiGenerali d(pannello);
        EXPECT_TRUE(d.Lbl_NotaBeta->isHidden());
        d.Ed_BXY->setText(QStringLiteral("0.05"));
        EXPECT_EQ(d.Lbl_NotaBeta->text(), nota);
        EXPECT_FALSE(d.Lbl_NotaBeta->isHidden());
        for (const char* t : {"0.5", "0.7", "abc", ""}) {
            d.Ed_BXY->setText(QString::fromUtf8(t));
            EXPECT_TRUE(d.Lbl_NotaBeta->isHidden()) << t;
        }
        // Given by hand the factor stands as typed.
        d.Ed_BXY->setText(QStringLiteral("0.2"));
        EXPECT_FALSE(d.Lbl_NotaBeta->isHidden());
        d.Rdb_Beta_Manual->setChecked(true);
        EXPECT_TRUE(d.Lbl_NotaBeta->isHidden());
    }
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    Utente<TXelpa_FoDatiGenerali>([&](TXelpa_FoDatiGenerali& d) {
        d.Ed_BXY->setText(QStringLiteral("0.05"));
        EXPECT_EQ(d.Lbl_NotaBeta->text(), nota);
        return int(QDialog::Accepted);
    });
    f.DatiGeneraliExecute();
    EXPECT_FLOAT_EQ(f.Input().STA_BXY, 0.05f);
    f.AnalisiCompletaExecute();
    EXPECT_EQ(Testo(f).count(nota), 2);
    EXPECT_EQ(Testo(f).count(QStringLiteral("Coefficiente di lunghezza libera β \t: 0.50")), 2);
    f.VResistenzaSigmaExecute();
    EXPECT_FALSE(Testo(f).contains(nota));
}

// "Salva File", "Nuovo File", "Apri File": the panel changed in the window
// put aside in its own file and opened again; a damaged file or a panel the
// check refuses says why and the window keeps its panel; unsaved changes
// are offered for saving, "Annulla" keeps everything.
TEST_F(FinestraXelpa, FileDelPannelloSalvatoERiaperto)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "xelpa_file_finestra";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TXelpa_FoMain f;
    f.Apri(ProvaInput());
    EXPECT_FALSE(f.Modificato());
    EXPECT_TRUE(f.NomeFile().empty());
    for (QAction* a : f.findChildren<QAction*>())
        if (a->text().contains(QStringLiteral("File"))) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }

    auto piuSpesso = [this] {
        Utente<TFoSezTrasv>([](TFoSezTrasv& d) {
            d.DefSezioni_ListaStrati->item(2, 1)->setText(QStringLiteral("60"));
            return int(QDialog::Accepted);
        });
    };
    piuSpesso();
    f.SezioneExecute();
    EXPECT_TRUE(f.Modificato());
    // No file yet: the name is asked, the extension added.
    script_->file.push_back(dir / "parete");
    ASSERT_TRUE(f.Salva_FileExecute());
    const fs::path file = dir / "parete.xlm";
    EXPECT_EQ(f.NomeFile(), file);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(f.Modificato());
    EXPECT_EQ(f.statusBar()->currentMessage().toStdString(), file.string());

    // Not modified: the sample comes without a question.
    const auto domande = script_->mostrati.size();
    f.Nuovo_FileExecute();
    EXPECT_EQ(script_->mostrati.size(), domande);
    EXPECT_EQ(f.Ste_Spessore->text(), QStringLiteral("s = 160.00 mm"));
    EXPECT_TRUE(f.NomeFile().empty());

    script_->file.push_back(file);
    f.Apri_FileExecute();
    EXPECT_EQ(f.Ste_Spessore->text(), QStringLiteral("s = 180.00 mm"));
    EXPECT_EQ(f.NomeFile(), file);
    EXPECT_FALSE(f.Modificato());
    f.AnalisiCompletaExecute();
    // Read back, the thicker layer checks as in the window before:
    // 120 mm net along y, σc = −690/120 = −5.75 N/mm².
    EXPECT_NEAR(f.WdLoc()->RV_N[1].sfruttamento[0].tensione, -5.75, 1e-4);

    // A damaged file: its message, the panel in the window as it was.
    {
        std::ofstream o(dir / "rotto.xlm", std::ios::binary);
        const char corto[] = "XELPAXLM\x01\x00\x00\x00 troppo corto";
        o.write(corto, sizeof corto - 1);
    }
    const auto prima = DatiFileXelpa(f.Input());
    script_->file.push_back(dir / "rotto.xlm");
    f.Apri_FileExecute();
    EXPECT_TRUE(script_->HaMostrato("rotto.xlm\" è danneggiato"));
    EXPECT_EQ(DatiFileXelpa(f.Input()), prima);
    EXPECT_EQ(f.NomeFile(), file);
    ASSERT_NE(f.WdLoc(), nullptr);

    // A panel the check refuses (a layer without thickness): the reason,
    // the panel kept.
    auto zero = ProvaInput();
    zero.Laminato[1].spessore = 0;
    SalvaFileXelpa(dir / "zero.xlm", zero);
    script_->file.push_back(dir / "zero.xlm");
    f.Apri_FileExecute();
    EXPECT_TRUE(script_->HaMostrato("lo strato 2 ha spessore nullo"));
    EXPECT_EQ(DatiFileXelpa(f.Input()), prima);
    ASSERT_NE(f.WdLoc(), nullptr);

    // Changed again: "Annulla" keeps the change and asks for no file.
    Utente<TFoSezTrasv>([](TFoSezTrasv& d) {
        d.DefSezioni_ListaStrati->item(0, 1)->setText(QStringLiteral("50"));
        return int(QDialog::Accepted);
    });
    f.SezioneExecute();
    ASSERT_TRUE(f.Modificato());
    script_->risposte.push_back(vantor::TRisposta::Annulla);
    script_->file.push_back(file);
    f.Nuovo_FileExecute();
    EXPECT_TRUE(script_->HaMostrato("Salvare le modifiche?"));
    EXPECT_EQ(f.Ste_Spessore->text(), QStringLiteral("s = 200.00 mm"));
    // "Sì": written to its file, then the sample.
    script_->risposte.push_back(vantor::TRisposta::Si);
    f.Nuovo_FileExecute();
    EXPECT_EQ(f.Ste_Spessore->text(), QStringLiteral("s = 160.00 mm"));
    EXPECT_EQ(script_->file.size(), 1u); // the file was known: nothing asked
    EXPECT_FLOAT_EQ(LeggiFileXelpa(file).Laminato[0].spessore, 50.0f);
    script_->file.clear();
}
