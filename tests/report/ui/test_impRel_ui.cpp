// The report settings window and the built-in editor, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <QImage>
#include <QColor>
#include "checks/esempio_calcolato.h"
#include "platform/vantor/RtfModello.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include <variant>
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/RtfLettura.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/annexes/URelazione_Geotecnica.h"
#include "report/ui/ImpRel.h"
#include "platform/vantor2/Strati.h"
#include "report/ui/UEditorMain.h"

namespace fs = std::filesystem;

namespace {

class FinestraRelazione : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("relazione-ui-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella / "exe");
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        nubrel::CreaEdificioEsempio(modello);
        par.modello = &modello;
        par.nomeFileTmp = (cartella / "Archivio.mvq").string();
        par.nomeArch = "esempio";
        par.pathExe = cartella / "exe";
    }
    void TearDown() override
    {
        vantor::InstallaDialoghi(std::move(vecchi));
        report::InputMovraRel = nullptr;
        fs::remove_all(cartella);
    }
    fs::path cartella;
    nubrel::TInputMovra modello;
    TParametriRelazione par;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
};

QTreeWidgetItem* Voce(QTreeWidget* t, int id)
{
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == id)
            return *it;
    return nullptr;
}

std::string Leggi(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(FinestraRelazione, AlberoESpunteGeneranoLaRelazione)
{
    TFImpRel f;
    f.Prepara(par);
    QTreeWidget* t = f.Albero();
    ASSERT_NE(Voce(t, 23), nullptr);
    EXPECT_EQ(Voce(t, 23)->parent(), Voce(t, 22));
    EXPECT_EQ(Voce(t, 2)->checkState(0), Qt::Checked);
    // Untick the norms: the tree tick reaches the run.
    Voce(t, 7)->setCheckState(0, Qt::Unchecked);
    f.NonMostrare = true;
    ASSERT_TRUE(f.CreaElaboratoUnico());
    const auto l = vantor::LeggiRtf(Leggi(par.nomeFileTmp + ".Relazione.rtf"));
    bool norme = false, dati = false;
    for (const auto& s : l.sommario) {
        norme = norme || s.find("Riferimenti Legislativi") != std::string::npos;
        dati = dati || s.find("Dati Generali") != std::string::npos;
    }
    EXPECT_FALSE(norme);
    EXPECT_TRUE(dati);
    // The storey weights need the calculation: the window's log says so,
    // and so does the document's closing chapter; no message stops the run
    // on its way to the document.
    ASSERT_NE(f.Registro(), nullptr);
    EXPECT_FALSE(f.Registro()->isHidden());
    const std::string registro = f.Registro()->toPlainText().toStdString();
    EXPECT_NE(registro.find("Relazione scritta: " + par.nomeFileTmp + ".Relazione.rtf"), std::string::npos) << registro;
    EXPECT_NE(registro.find("Paragrafi non scritti nella relazione:"), std::string::npos) << registro;
    EXPECT_NE(registro.find("Pesi Totali Impalcati"), std::string::npos) << registro;
    EXPECT_TRUE(dialoghi->mostrati.empty()) << dialoghi->mostrati.front().testo;
    bool capitolo = false;
    for (const auto& s : l.sommario)
        capitolo = capitolo || s.find("Paragrafi non scritti") != std::string::npos;
    EXPECT_TRUE(capitolo);
}

// "Crea Elaborato Minimo" ticks "Relazione Minima", rebuilds the tree with
// every paragraph ticked but the minimal-report exclusions and writes the
// working report; "Crea Elaborato Unico" clears the box again, and a
// ticked box survives a run of the minimal report.
TEST_F(FinestraRelazione, ElaboratoMinimoEUnico)
{
    TFImpRel f;
    f.Prepara(par);
    f.NonMostrare = true;
    QCheckBox* minima = f.RelazioneMinima();
    ASSERT_NE(minima, nullptr);
    EXPECT_FALSE(minima->isChecked());
    EXPECT_TRUE(minima->isHidden());
    Voce(f.Albero(), 7)->setCheckState(0, Qt::Unchecked);
    const fs::path rel = par.nomeFileTmp + ".Relazione.rtf";
    ASSERT_TRUE(f.CreaElaboratoMinimo());
    EXPECT_TRUE(minima->isChecked());
    EXPECT_EQ(report::NomeFileRelazione, rel.string());
    // The rebuilt tree ticks every paragraph again: the norms are written.
    EXPECT_EQ(Voce(f.Albero(), 7)->checkState(0), Qt::Checked);
    auto capitoli = [&] {
        std::string t;
        for (const auto& s : vantor::LeggiRtf(Leggi(rel)).sommario)
            t += s + "\n";
        return t;
    };
    EXPECT_NE(capitoli().find("Riferimenti Legislativi"), std::string::npos);
    // A second minimal run keeps the tree as the user left it.
    Voce(f.Albero(), 7)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(f.CreaElaboratoMinimo());
    EXPECT_EQ(capitoli().find("Riferimenti Legislativi"), std::string::npos);
    // The full report clears the box and rebuilds the full tree.
    ASSERT_TRUE(f.CreaElaboratoUnico());
    EXPECT_FALSE(minima->isChecked());
    EXPECT_NE(capitoli().find("Riferimenti Legislativi"), std::string::npos);
    // "Salva Elaborato Unico": the chosen file, ".rtf" added; cancelled, nothing.
    dialoghi->file.push_back(cartella / "consegna");
    f.ToolButton38Click();
    EXPECT_TRUE(fs::exists(cartella / "consegna.rtf"));
    EXPECT_EQ(report::NomeFileRelazione, (cartella / "consegna.rtf").string());
    f.ToolButton38Click();
    EXPECT_EQ(report::NomeFileRelazione, (cartella / "consegna.rtf").string());
}

// "Crea Lista Elaborati": the working report and, beside it, the results
// listing with its own title page; both runs in the window's log.
TEST_F(FinestraRelazione, ListaElaborati)
{
    TFImpRel f;
    f.Prepara(par);
    f.NonMostrare = true;
    const fs::path rel = par.nomeFileTmp + ".Relazione.rtf", tab = par.nomeFileTmp + ".Tabulati.rtf";
    ASSERT_TRUE(f.CreaListaElaborati());
    ASSERT_TRUE(fs::exists(rel));
    ASSERT_TRUE(fs::exists(tab));
    EXPECT_EQ(report::NomeFileRelazione, rel.string());
    std::string capitoli;
    for (const auto& s : vantor::LeggiRtf(Leggi(rel)).sommario)
        capitoli += s + "\n";
    EXPECT_NE(capitoli.find("Riferimenti Legislativi"), std::string::npos) << capitoli;
    EXPECT_NE(Leggi(tab).find("TABULATI DI CALCOLO"), std::string::npos);
    EXPECT_EQ(Leggi(tab).find("Riferimenti Legislativi"), std::string::npos);
    ASSERT_NE(f.Registro(), nullptr);
    const std::string registro = f.Registro()->toPlainText().toStdString();
    EXPECT_NE(registro.find("Relazione scritta: " + rel.string()), std::string::npos) << registro;
    EXPECT_NE(registro.find("Tabulati di calcolo scritti: " + tab.string()), std::string::npos) << registro;
    // The tables are back in the next single document.
    EXPECT_TRUE(report::StampaTabulati);
}

TEST_F(FinestraRelazione, CombinazioneSalvataERiletta)
{
    TFImpRel f;
    f.Prepara(par);
    Voce(f.Albero(), 8)->setCheckState(0, Qt::Unchecked);
    dialoghi->risposte.push_back(vantor::TRisposta::Si);
    dialoghi->testi.push_back(std::string("mia"));
    ASSERT_TRUE(f.SalvaCombinazioneStampa());
    ASSERT_TRUE(fs::exists(par.pathExe / "mia.opz"));
    EXPECT_EQ(fs::file_size(par.pathExe / "mia.opz"), 21412u);
    report::TImpostazioniRelazione r;
    report::LeggiCombinazioneStampa(r, par.pathExe / "mia.opz");
    EXPECT_EQ(r.SelezioneParagrafi[8], 0);
    EXPECT_EQ(r.SelezioneParagrafi[7], 1);
}

TEST_F(FinestraRelazione, EditorMostraESalva)
{
    TFImpRel f;
    f.Prepara(par);
    f.NonMostrare = true;
    ASSERT_TRUE(f.CreaElaboratoUnico());
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(par.nomeFileTmp + ".Relazione.rtf"));
    const QString testo = e.Editor()->toPlainText();
    EXPECT_TRUE(testo.contains(QStringLiteral("Dati Generali")));
    EXPECT_TRUE(testo.contains(QStringLiteral("L'Aquila")));
    // Edit and save: our reader reads the saved file with the edit and the headings.
    e.Editor()->moveCursor(QTextCursor::End);
    e.Editor()->insertPlainText(QStringLiteral("Nota aggiunta dal progettista"));
    const fs::path salvato = cartella / "modificata.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const auto l = vantor::LeggiRtf(Leggi(salvato));
    bool nota = false, titolo = false;
    for (const auto& b : l.blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
            nota = nota || p->testo.find("Nota aggiunta dal progettista") != std::string::npos;
            titolo = titolo || (p->livelloSommario > 0 && p->testo.find("Dati Generali") != std::string::npos);
        }
    EXPECT_TRUE(nota);
    EXPECT_TRUE(titolo);
    EXPECT_FALSE(e.LoadRTF(cartella / "manca.rtf"));
}

TEST_F(FinestraRelazione, CombinazioniDiStampaElencoCaricaElimina)
{
    // A valid and a damaged combination in the program folder.
    report::TImpostazioniRelazione r;
    report::ImpostazioniDefault(r);
    r.DimCapitolo = 18;
    r.SelezioneParagrafi.fill(1);
    r.SelezioneParagrafi[8] = 0;
    report::ScriviCombinazioneStampa(r, par.pathExe / "grande.opz");
    { std::ofstream(par.pathExe / "rotta.opz") << "no"; }
    TFImpRel f;
    f.Prepara(par);
    QComboBox* c = f.Combinazioni();
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->itemText(0), QStringLiteral("- Combinazioni di Stampa -"));
    EXPECT_EQ(f.EtichettaCombinazione()->text(), QStringLiteral("Comb. di stampa di default"));
    // The placeholder loads nothing.
    f.CaricaCombinazione(0);
    EXPECT_EQ(f.EtichettaCombinazione()->text(), QStringLiteral("Comb. di stampa: "));
    f.CaricaCombinazione(c->findText(QStringLiteral("grande.opz")));
    EXPECT_EQ(f.EtichettaCombinazione()->text(), QStringLiteral("Comb. di stampa: grande.opz"));
    EXPECT_EQ(Voce(f.Albero(), 8)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(Voce(f.AlberoImmagini(), 8) != nullptr, true);
    f.CaricaCombinazione(c->findText(QStringLiteral("rotta.opz")));
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_EQ(dialoghi->mostrati.back().testo, "Il file \"rotta.opz\" non è più un file valido, cancellarlo!");
    // Delete: asked, then gone, and the label goes back to the default.
    c->setCurrentIndex(c->findText(QStringLiteral("grande.opz")));
    dialoghi->risposte.push_back(vantor::TRisposta::Si);
    f.EliminaCombinazione();
    EXPECT_FALSE(fs::exists(par.pathExe / "grande.opz"));
    EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(f.EtichettaCombinazione()->text(), QStringLiteral("Comb. di stampa di default"));
    EXPECT_EQ(Voce(f.Albero(), 8)->checkState(0), Qt::Checked);
    // The placeholder cannot be deleted.
    c->setCurrentIndex(0);
    f.EliminaCombinazione();
    EXPECT_EQ(dialoghi->mostrati.back().testo, "Il file non esiste!");
}

TEST_F(FinestraRelazione, ListeCombinazioniPerStatoLimite)
{
    TFImpRel f;
    f.Prepara(par);
    const int n = modello.DatiGenModello.GetNumCombinazioniFisse(0) + modello.DatiGenModello.getNumCombinazioniUtente(0);
    QListWidget* l = f.ListaCombinazioni(0);
    ASSERT_EQ(l->count(), n);
    EXPECT_EQ(l->item(0)->text(), QStringLiteral("Comb. 1"));
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    l->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(report::CombinazioneStampata(0, 2));
    EXPECT_TRUE(report::CombinazioneStampata(0, 1));
    // Every set has its check box, its list and its three buttons, on its
    // sub-page; each list holds the set's combinations, all ticked.
    for (const auto& t : report::StatiLimiteStampa()) {
        auto* box = f.findChild<QCheckBox*>(QString::fromUtf8(t.casella));
        ASSERT_NE(box, nullptr) << t.casella;
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->text(), QString::fromUtf8(t.didascalia));
        auto* lista = f.findChild<QListWidget*>(QString::fromUtf8(t.lista));
        ASSERT_EQ(lista, f.ListaCombinazioni(t.c));
        const int m = modello.DatiGenModello.GetNumCombinazioniFisse(t.s) + modello.DatiGenModello.getNumCombinazioniUtente(t.s);
        EXPECT_EQ(lista->count(), m) << t.lista;
        for (const char* b : t.bottoni)
            EXPECT_NE(f.findChild<QPushButton*>(QString::fromUtf8(b)), nullptr) << b;
    }
    // The buttons of the SLV set: invert (twice gives back the ticks),
    // deselect, select; the list and the printed set move together.
    auto premi = [&](const char* nome) { f.findChild<QPushButton*>(QString::fromUtf8(nome))->click(); };
    premi("ToolButton28");
    EXPECT_EQ(l->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(l->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(report::CombinazioneStampata(0, 2));
    premi("ToolButton28");
    EXPECT_EQ(l->item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(report::CombinazioneStampata(0, 2));
    premi("ToolButton27");
    for (int i = 0; i < l->count(); ++i)
        EXPECT_FALSE(report::CombinazioneStampata(0, i + 1));
    EXPECT_EQ(l->item(n - 1)->checkState(), Qt::Unchecked);
    premi("ToolButton26");
    for (int i = 0; i < l->count(); ++i)
        EXPECT_TRUE(report::CombinazioneStampata(0, i + 1));
    // Unticking a set's check box is kept, and read by nothing else.
    f.findChild<QCheckBox*>(QStringLiteral("ChB_SLEP"))->setChecked(false);
    EXPECT_EQ(report::StatiLimiteStampati[6], 0);
}

TEST_F(FinestraRelazione, PaginaImmaginiEFileDiLavoro)
{
    const fs::path dir = cartella / "ImmRel" / "23";
    fs::create_directories(dir);
    vantor::TBitmap(40, 30, vantor::clRed).SalvaBmp(dir / "vista.bmp");
    TFImpRel f;
    f.Prepara(par);
    QTreeWidgetItem* v = Voce(f.AlberoImmagini(), 23);
    ASSERT_NE(v, nullptr);
    f.AlberoImmagini()->setCurrentItem(v);
    ASSERT_EQ(f.ListaImmagini()->count(), 1);
    EXPECT_EQ(f.ListaImmagini()->item(0)->text(), QStringLiteral("vista.bmp"));
    f.EliminaImmagineSelezionata();
    EXPECT_EQ(f.ListaImmagini()->count(), 0);
    EXPECT_FALSE(fs::exists(dir / "vista.bmp"));
    // Pictures chosen by the user join the paragraph and mark its node; a
    // file that is not a bitmap is refused and named.
    vantor::TBitmap(20, 20).SalvaBmp(cartella / "pianta.bmp");
    { std::ofstream(cartella / "finta.bmp") << "non una bitmap"; }
    f.AggiungiImmaginiParagrafo(Voce(f.AlberoImmagini(), 24), {cartella / "pianta.bmp", cartella / "finta.bmp"});
    EXPECT_TRUE(fs::exists(cartella / "ImmRel" / "24" / "pianta.bmp"));
    EXPECT_FALSE(fs::exists(cartella / "ImmRel" / "24" / "finta.bmp"));
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_EQ(f.ListaImmagini()->count(), 1);
    const int nodo = report::NodiAlberoParagrafi[24] - 1;
    EXPECT_EQ(report::StatoImmaginiParagrafi[static_cast<std::size_t>(nodo)], report::MarcaImmaginiAssegnate);
    // The geologist's name and a text are kept in the project's working file.
    f.NomeGeologo()->setText(QStringLiteral("Dott. Geol. Anna Bianchi"));
    f.TestoGeo(0)->setPlainText(QStringLiteral("Prima riga\nSeconda riga"));
    f.SalvaFileLavoro();
    EXPECT_EQ(fs::file_size(cartella / "Archivio.mvq.impImm"), 8004u);
    const auto g = report::LeggiImpGeoFile(cartella / "Archivio.mvq.impGeo");
    EXPECT_TRUE(g.modFile);
    EXPECT_EQ(g.nomeGeo, "Dott. Geol. Anna Bianchi");
    EXPECT_EQ(g.descrOpera, (std::vector<std::string>{"Prima riga", "Seconda riga", ""}));
    // Opened again, the window shows what was saved.
    TFImpRel f2;
    f2.Prepara(par);
    EXPECT_EQ(f2.NomeGeologo()->text(), QStringLiteral("Dott. Geol. Anna Bianchi"));
    EXPECT_EQ(f2.TestoGeo(0)->toPlainText(), QStringLiteral("Prima riga\nSeconda riga"));
}

TEST_F(FinestraRelazione, EditorVistaPagine)
{
    TFImpRel f;
    f.Prepara(par);
    f.NonMostrare = true;
    ASSERT_TRUE(f.CreaElaboratoUnico());
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(par.nomeFileTmp + ".Relazione.rtf"));
    const int bozza = e.NumeroPagine();
    EXPECT_GT(bozza, 3);
    e.VistaPagine(true);
    EXPECT_TRUE(e.InVistaPagine());
    EXPECT_EQ(e.NumeroPagine(), bozza);
    e.VaiAPagina(3);
    EXPECT_EQ(e.PaginaCorrente(), 3);
    e.VaiAPagina(100000);
    EXPECT_EQ(e.PaginaCorrente(), bozza);
    e.VistaPagine(false);
    EXPECT_FALSE(e.InVistaPagine());
}

TEST_F(FinestraRelazione, ImmaginiDaiRisultati)
{
    // The results windows save their views into the folder they are given.
    std::vector<fs::path> cartelle;
    par.ImmaginiDaRisultati = [&](const fs::path& c) {
        cartelle.push_back(c);
        vantor::TBitmap(30, 20, vantor::clRed).SalvaBmp(c / "deformata.bmp");
    };
    par.ImmaginiDaVerifiche = [&](const fs::path& c) {
        cartelle.push_back(c);
        throw vantor::EMovra("Verifiche non eseguite");
    };
    TFImpRel f;
    f.Prepara(par);
    f.AlberoImmagini()->setCurrentItem(Voce(f.AlberoImmagini(), 24));
    f.AddImmRisClick();
    ASSERT_EQ(cartelle.size(), 1u);
    EXPECT_EQ(f.numViste, 1);
    EXPECT_EQ(f.nomeViste, (std::vector<std::string>{"", "deformata.bmp"}));
    EXPECT_EQ(cartelle[0], cartella / "ImmRel" / "24");
    ASSERT_EQ(f.ListaImmagini()->count(), 1);
    EXPECT_EQ(f.ListaImmagini()->item(0)->text(), QStringLiteral("deformata.bmp"));
    // A window that fails: its error is shown, the paragraph keeps its mark
    // and the settings window is usable again.
    f.AlberoImmagini()->setCurrentItem(Voce(f.AlberoImmagini(), 23));
    const auto prima = dialoghi->mostrati.size();
    f.AddImmVerClick();
    ASSERT_EQ(cartelle.size(), 2u);
    EXPECT_EQ(f.numViste, 0);
    EXPECT_EQ(f.nomeViste.size(), 1u);
    EXPECT_EQ(cartelle[1], cartella / "ImmRel" / "23");
    EXPECT_TRUE(fs::is_directory(cartelle[1]));
    ASSERT_GT(dialoghi->mostrati.size(), prima);
    const int nodo = report::NodiAlberoParagrafi[23] - 1;
    EXPECT_EQ(report::StatoImmaginiParagrafi[static_cast<std::size_t>(nodo)], report::MarcaImmaginiAssegnate);
    EXPECT_EQ(f.ListaImmagini()->count(), 0);
}

TEST_F(FinestraRelazione, EditorSommarioConPagine)
{
    TFImpRel f;
    f.Prepara(par);
    f.NonMostrare = true;
    report::ImpostazioniRelazione.Sommario = true;
    ASSERT_TRUE(f.CreaElaboratoUnico());
    TFEditorBrivonMain e;
    e.mostraSommario = true;
    ASSERT_TRUE(e.LoadRTF(par.nomeFileTmp + ".Relazione.rtf"));
    const auto voci = e.TitoliConPagina();
    ASSERT_GT(voci.size(), 5u);
    EXPECT_EQ(voci.front().titolo.rfind("1 Introduzione", 0), 0u);
    // Pages never go back and all lie within the document as laid out.
    EXPECT_GE(voci.front().pagina, 1);
    for (std::size_t i = 1; i < voci.size(); ++i)
        EXPECT_GE(voci[i].pagina, voci[i - 1].pagina) << voci[i].titolo;
    EXPECT_LE(voci.back().pagina, e.NumeroPagine());
    // The summary table closes the document: one row per heading.
    const QString testo = e.Editor()->toPlainText();
    const QString ultima = QString::fromStdString(voci.back().titolo);
    EXPECT_GE(testo.count(ultima), 2);
    EXPECT_TRUE(testo.trimmed().endsWith(QStringLiteral("Pag. %1").arg(voci.back().pagina)));

    // Without the summary flag nothing is added.
    TFEditorBrivonMain senza;
    senza.mostraSommario = false;
    ASSERT_TRUE(senza.LoadRTF(par.nomeFileTmp + ".Relazione.rtf"));
    EXPECT_EQ(senza.Editor()->toPlainText().count(ultima), 1);
}

// The geotechnical page: the soil columns of the model drawn on it, a damaged
// settings file named with the texts of the model kept.
static void DueColonneStratigrafiche(nubrel::TInputMovra& modello)
{
    modello.ColonneStratigrafiche->Clear();
    for (const char* nome : {"S1", "S2"}) {
        vantor2::TColStrato c;
        c.Nome = nome;
        c.NumStrati = 2;
        c.Strati[1].Val[vantor2::TStrato::Spessore] = 200;
        c.Strati[2].Val[vantor2::TStrato::Spessore] = 800;
        modello.ColonneStratigrafiche->aggiungiColonna(c);
    }
}

TEST_F(FinestraRelazione, ColonneStratigraficheDisegnate)
{
    DueColonneStratigrafiche(modello);
    TFImpRel f;
    f.Prepara(par);
    ASSERT_EQ(f.ColonneStrati()->count(), 2);
    EXPECT_EQ(f.ColonneStrati()->itemText(1), QStringLiteral("S2"));
    ASSERT_FALSE(f.ImmagineStrati()->pixmap().isNull());
    EXPECT_EQ(f.ImmagineStrati()->pixmap().width(), 600);
    f.ColonneStrati()->setCurrentIndex(1);
    EXPECT_FALSE(f.ImmagineStrati()->pixmap().isNull());
    // The example has no foundations at the fixed lines: nothing to plan.
    EXPECT_EQ(report::flagAttRelGeo, !report::ImpRelGeo.sPiano.empty());
    EXPECT_FALSE(report::ImpostazioniGeotecnicheAbilitate());
}

TEST_F(FinestraRelazione, FileDanneggiatoNominato)
{
    { std::ofstream(cartella / "Archivio.mvq.impGeo", std::ios::binary) << "\x01\xff\xff\xff\x7f"; }
    report::ImpRelGeo = {};
    TFImpRel f;
    f.Prepara(par);
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_TRUE(dialoghi->HaMostrato("danneggiato"));
    // The page shows the model's default texts.
    std::vector<std::string> premessa;
    report::ScriviPremessaGeotecnica(modello, premessa);
    ASSERT_FALSE(premessa.empty());
    EXPECT_TRUE(f.TestoGeo(0)->toPlainText().startsWith(QString::fromStdString(premessa.front())));
    EXPECT_FALSE(f.TestoGeo(4)->toPlainText().isEmpty());
}

// The header title: the window's choice for a single document, fixed by
// the part's number for a part of a split report; an unknown part leaves it.
TEST_F(FinestraRelazione, TitoloTestataPerParte)
{
    TFImpRel f;
    f.Prepara(par);
    f.EditToVar();
    const std::string scelto = report::ImpostazioniRelazione.TitoloTestata.Testo();
    EXPECT_FALSE(scelto.empty());
    const std::pair<int, const char*> parti[] = {{2, "TABULATI DI CALCOLO"}, {4, "Relazione Geotecnica"},
                                                 {9, "Relazione Geotecnica"}, {1, "Relazione di calcolo"}};
    for (const auto& [n, titolo] : parti) {
        f.EditToVar(false, static_cast<uint8_t>(n));
        EXPECT_EQ(report::ImpostazioniRelazione.TitoloTestata.Testo(), titolo) << n;
    }
    f.EditToVar(true);
    EXPECT_EQ(report::ImpostazioniRelazione.TitoloTestata.Testo(), scelto);
}

// A foundation beam 600 cm long on six 100 cm spans on 2 daN/cm³ soil,
// 20 000 daN at its middle node.
void TraveSuSuoloUi(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione s;
    s.Forma = 'F';
    s.Nome = "Trave di fondazione";
    s.NumMateriale = s.NumMateriale2 = 1;
    s.Fondazione = true;
    s.D[1] = 40;
    s.D[2] = s.D[3] = 30;
    s.H[1] = 30;
    s.H[2] = 50;
    const int tf = m.AggiungiTipologia(s);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Materiali.WinklerTrasl = 2.0f;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Pilastro";
        d.Azioni.Tipi[1] = 1;
    });
    for (int i = 0; i < 7; ++i)
        m.AggiungiFiloFisso(100.0f * static_cast<float>(i), 0);
    for (int i = 1; i < 7; ++i)
        m.InserisciTrave(i, i + 1, 0, tf);
    for (int f = 1; f <= 7; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 8 | 32);
    m.GestioneNodi.setCarichi(0, 4, 1, 0, 0, -20000);
}

// "Stampa Immagini" ticked: the run draws the soil-pressure pictures of
// the foundation storey without a window and the foundation structures
// chapter holds them after the storey's name, each picture not blank (more
// than a few hundred pixels away from the white ground); the working
// folder keeps none of them afterwards.
TEST_F(FinestraRelazione, ImmaginiTensioniTerrenoDelPianoDiFondazione)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "relazione_ui_immagini_tensioni", TraveSuSuoloUi);
    ASSERT_TRUE(e.Riuscito);
    par.modello = &e.Modello;
    par.sef = e.Calcolo.GetSefInputCondiviso();
    par.nomeFileTmp = e.Base;
    TFImpRel f;
    f.Prepara(par);
    auto* immagini = f.findChild<QCheckBox*>(QStringLiteral("NxCheckBoxItem2"));
    ASSERT_NE(immagini, nullptr);
    immagini->setChecked(true);
    QTreeWidget* t = f.Albero();
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        t->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    QTreeWidgetItem* v = Voce(t, 1998);
    ASSERT_NE(v, nullptr);
    v->setCheckState(0, Qt::Checked);
    for (auto* p = v->parent(); p; p = p->parent())
        if (p->checkState(0) == Qt::Unchecked)
            p->setCheckState(0, Qt::PartiallyChecked);
    f.NonMostrare = true;
    ASSERT_TRUE(f.CreaElaboratoUnico());
    const std::string doc = Leggi(par.nomeFileTmp + ".Relazione.rtf");
    const auto testo = vantor::LeggiRtf(doc);
    EXPECT_GE(testo.immagini, 1);
    const auto documento = vantor::LeggiDocumentoRtf(doc);
    int pieni = 0;
    for (const auto& blocco : documento.blocchi) {
        const auto* par = std::get_if<vantor::RtfParagrafo>(&blocco);
        if (!par)
            continue;
        for (const auto& el : par->elementi) {
            const auto* im = std::get_if<vantor::RtfImmagine>(&el);
            if (!im)
                continue;
            const QImage img = QImage::fromData(im->png.data(), static_cast<int>(im->png.size()), "PNG");
            ASSERT_FALSE(img.isNull());
            int colorati = 0;
            for (int y = 0; y < img.height(); y += 2)
                for (int x = 0; x < img.width(); x += 2)
                    colorati += QColor(img.pixel(x, y)).hsvSaturation() > 120 ? 1 : 0;
            pieni += colorati > 300;
        }
    }
    EXPECT_GE(pieni, 1);
    for (const char* p : {"invSLV_piano0.bmp", "invSLER_piano0.bmp", "invSLEP_piano0.bmp"})
        EXPECT_FALSE(fs::exists(fs::path(e.Base).parent_path() / p)) << p;
}

} // namespace
