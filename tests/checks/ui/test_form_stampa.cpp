// The printing windows on the example building: frame schemes and member
// diagrams laid out on A4 sheets and written as PDF, read back with the
// poppler tools (page count, the text of the headings, ink on every page).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QSpinBox>
#include <QTabBar>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormStampa.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

std::string EseguiStampa(const std::string& comando)
{
    const fs::path out = fs::path(MOVRA_TEST_TMP) / "stampa_uscita.txt";
    if (std::system((comando + " > \"" + out.string() + "\" 2>/dev/null").c_str()) != 0)
        return {};
    std::ifstream f(out);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int PaginePdf(const fs::path& pdf)
{
    const std::string info = EseguiStampa("pdfinfo \"" + pdf.string() + "\"");
    const auto p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

// Share of non-white pixels of page `pagina`, rendered at 20 dpi.
double InchiostroPagina(const fs::path& pdf, int pagina)
{
    const fs::path base = pdf.parent_path() / ("pagina" + std::to_string(pagina));
    EseguiStampa("pdftoppm -r 20 -png -singlefile -f " + std::to_string(pagina) + " -l " + std::to_string(pagina) + " \"" +
                 pdf.string() + "\" \"" + base.string() + "\"");
    QImage img(QString::fromStdString(base.string() + ".png"));
    if (img.isNull())
        return 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).lightness() < 200;
    return static_cast<double>(n) / (img.width() * img.height());
}

bool StrumentiPoppler()
{
    return std::system("pdfinfo -v > /dev/null 2>&1") == 0 && std::system("pdftoppm -v > /dev/null 2>&1") == 0;
}

std::string NomeFile(const QString& t)
{
    std::string r = t.toStdString();
    std::replace(r.begin(), r.end(), ' ', '_');
    return r;
}

void SenzaMargini(TFormStampaFogli& f)
{
    f.Stampante()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

} // namespace

TEST(FormStampa, FrameSchemesPdf)
{
    if (!StrumentiPoppler()) {
        GTEST_SKIP() << "pdfinfo/pdftoppm non disponibili";
    }
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_telai";
    fs::remove_all(dir);
    fs::create_directories(dir);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    // A downward force of the user action "Neve" on the top node of fixed line 2.
    auto nodo = m.GestioneNodi.getNodo(3, 2);
    nodo.Forze[1][3] = -1500;
    m.GestioneNodi.Sostituisci(3, 2, nodo, 0, false);
    TFormStampaSchemiTelai f(nullptr, m, dir);
    SenzaMargini(f);
    // The distributed loads drawn: none by default, here the vertical ones.
    EXPECT_EQ(f.CaricoRipartito->currentText(), QStringLiteral("Nessuno"));
    f.CaricoRipartito->setCurrentIndex(DCS_GlobaleZ);
    ASSERT_EQ(f.CheckTelai.size(), 6u);
    ASSERT_EQ(f.CheckAzioni.size(), 4u);
    // Six frames, no action: 179 x 130 mm drawings, two per A4 sheet
    // (130 + 4 + 130 = 264 <= 297 mm; 179 + 4 + 179 > 210 mm): three sheets.
    EXPECT_EQ(f.Genera(), 3);
    EXPECT_EQ(f.Schede->count(), 3);
    EXPECT_EQ(f.TestoFoglio->text(), QStringLiteral("1/3"));
    EXPECT_FALSE(f.BtPrecedente->isEnabled());
    f.BtUltimo->click();
    EXPECT_EQ(f.Schede->currentIndex(), 2);
    EXPECT_EQ(f.TestoFoglio->text(), QStringLiteral("3/3"));
    EXPECT_TRUE(f.BtPrecedente->isEnabled());
    EXPECT_FALSE(f.BtSuccessivo->isEnabled());
    // Two actions ticked: twelve drawings, six sheets, actions outermost.
    f.CheckAzioni[1]->setChecked(true);
    EXPECT_EQ(f.Schede->count(), 0); // an option changed: the sheets are gone
    EXPECT_FALSE(f.BtUltimo->isEnabled());
    EXPECT_TRUE(f.TestoFoglio->text().isEmpty());
    f.CheckAzioni[3]->setChecked(true);
    EXPECT_EQ(f.Genera(), 6);
    const fs::path pdf = dir / "telai.pdf";
    ASSERT_TRUE(f.StampaPdf(pdf));
    EXPECT_EQ(PaginePdf(pdf), 6);
    const std::string testo = EseguiStampa("pdftotext -layout \"" + pdf.string() + "\" -");
    const auto p1 = testo.find("Telaio 1 - Permanenti non strutturali");
    const auto p2 = testo.find("Telaio 6 - Permanenti non strutturali");
    const auto p3 = testo.find("Telaio 1 - Neve");
    ASSERT_NE(p1, std::string::npos);
    ASSERT_NE(p2, std::string::npos);
    ASSERT_NE(p3, std::string::npos);
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    // The infill walls on the perimeter beams of storeys 1 and 2 (800 daN/m downward).
    EXPECT_NE(testo.find("-800 daN/m"), std::string::npos);
    // The concentrated force, drawn on the schemes of "Neve" only (frames 1 and 5).
    const auto forza = testo.find("-1500 daN");
    ASSERT_NE(forza, std::string::npos);
    EXPECT_GT(forza, p3);
    for (int k = 1; k <= 6; ++k)
        EXPECT_GT(InchiostroPagina(pdf, k), 0.005) << "pagina " << k;
    // A range of sheets.
    const fs::path parte = dir / "parte.pdf";
    ASSERT_TRUE(f.StampaPdf(parte, 2, 3));
    EXPECT_EQ(PaginePdf(parte), 2);
    // Two copies of sheets 2 and 3 on a device that makes no copies itself:
    // collated 2, 3, 2, 3; not collated 2, 2, 3, 3 (the frames' headings
    // tell the sheets: sheet 2 holds frames 3 and 4, sheet 3 frames 5 and 6).
    for (const bool fascicola : {true, false}) {
        const fs::path copie = dir / (fascicola ? "copie_fascicolate.pdf" : "copie.pdf");
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(QString::fromStdString(copie.string()));
        pdf.setPageLayout(f.Stampante()->pageLayout());
        pdf.setResolution(100);
        pdf.setCopyCount(2);
        pdf.setCollateCopies(fascicola);
        ASSERT_TRUE(f.StampaFogli(pdf, 2, 3));
        EXPECT_EQ(PaginePdf(copie), 4) << fascicola;
        EXPECT_EQ(pdf.copyCount(), 2);
        std::vector<int> telai;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = EseguiStampa("pdftotext -f " + std::to_string(k) + " -l " + std::to_string(k) +
                                               " -layout \"" + copie.string() + "\" -");
            telai.push_back(t.find("Telaio 3 -") != std::string::npos ? 2 : t.find("Telaio 5 -") != std::string::npos ? 3 : 0);
        }
        EXPECT_EQ(telai, fascicola ? (std::vector<int>{2, 3, 2, 3}) : (std::vector<int>{2, 2, 3, 3}));
    }
    // A range beyond the sheets prints nothing and says so.
    {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(QString::fromStdString((dir / "vuoto.pdf").string()));
        EXPECT_FALSE(f.StampaFogli(pdf, 8, 9));
    }
    // One picture per sheet.
    ASSERT_TRUE(f.SalvaImmagini(dir));
    EXPECT_TRUE(fs::exists(dir / "Pagina 6.bmp"));
    EXPECT_FALSE(fs::exists(dir / "Pagina 7.bmp"));

    // Options kept: margins and a frame unticked come back on the next opening.
    f.MargT->setValue(7);
    f.CheckTelai[1]->setChecked(false);
    f.ScriviImpostazioni();
    TFormStampaSchemiTelai g(nullptr, m, dir);
    g.LeggiImpostazioni();
    EXPECT_EQ(g.MargT->value(), 7);
    EXPECT_FALSE(g.CheckTelai[1]->isChecked());
    EXPECT_TRUE(g.CheckAzioni[3]->isChecked());
    EXPECT_EQ(g.CaricoRipartito->currentText(), QStringLiteral("Globale Z"));
    // Files of the versions that kept the loads as a check box.
    for (const auto& [v, atteso] : {std::pair{"false", "Nessuno"}, std::pair{"true", "Globale Z"}}) {
        TImpostazioniStampa vecchie;
        vecchie.Imposta("NxCB_Pref_Vis_Car_Rip", v);
        ScriviImpostazioniStampa(dir / "StampaSchemiTelai.dat", vecchie, true);
        g.LeggiImpostazioni();
        EXPECT_EQ(g.CaricoRipartito->currentText().toStdString(), atteso) << v;
    }
    // A drawing larger than the sheet: nothing placed, one empty tab.
    g.Telaio_H->setValue(400);
    EXPECT_EQ(g.Genera(), 0);
    EXPECT_EQ(g.Schede->count(), 1);
    EXPECT_FALSE(g.Impaginazione().Completo);
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.Genera();
        f.resize(1200, 800);
        f.show();
        f.grab().save(QString::fromStdString((fs::path(d) / "stampa_telai.png").string()));
        f.ImmagineFoglio(1, 100).save(QString::fromStdString((fs::path(d) / "stampa_telai_foglio1.png").string()));
    }
}

TEST(FormStampa, DiagramsPdfByConditionAndByElement)
{
    if (!StrumentiPoppler()) {
        GTEST_SKIP() << "pdfinfo/pdftoppm non disponibili";
    }
    auto e = esempio_test::EsempioCondiviso("form_stampa_diagrammi");
    ASSERT_TRUE(e->Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_diagrammi";
    fs::create_directories(dir);
    TFormStampaSchemiDiagrammi f(nullptr, e->Modello, e->Calcolo, {});
    SenzaMargini(f);
    // One component each, as before the components were chosen one by one.
    for (std::size_t c = 0; c < f.Componenti.size(); ++c)
        f.Componenti[c]->setChecked(c == 2);
    for (std::size_t c = 0; c < f.ComponentiPiastre.size(); ++c)
        f.ComponentiPiastre[c]->setChecked(c == 3);
    ASSERT_GE(f.CheckCondizioni.size(), 2u);
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    // Two conditions, frames 1 and 4 only: four frame diagrams, two sheets.
    f.CheckCondizioni[1]->setChecked(true);
    for (std::size_t i = 0; i < f.CheckTelai.size(); ++i)
        f.CheckTelai[i]->setChecked(i == 0 || i == 3);
    EXPECT_EQ(f.Genera(), 2);
    const fs::path pdf = dir / "per_condizione.pdf";
    ASSERT_TRUE(f.StampaPdf(pdf));
    EXPECT_EQ(PaginePdf(pdf), 2);
    const std::string c1 = f.CheckCondizioni[0]->text().toStdString(), c2 = f.CheckCondizioni[1]->text().toStdString();
    std::string testo = EseguiStampa("pdftotext -layout \"" + pdf.string() + "\" -");
    // By condition: frame 1 and 4 of the first condition, then of the second.
    auto a = testo.find("Telaio 4 - " + c1), b = testo.find("Telaio 1 - " + c2);
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
    for (int k = 1; k <= 2; ++k)
        EXPECT_GT(InchiostroPagina(pdf, k), 0.005) << "pagina " << k;

    // By element: the check records' beam spans, each under both
    // conditions, before the next span; by load case and element: both
    // spans under the first condition before the second.
    const auto membri1 = AsteTelaio(e->Modello, 1);
    ASSERT_GE(membri1.size(), 2u);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(true);
    for (int k = 0; k < 2; ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->Piano = 1;
        c->Aste.SettaLen(1);
        c->Aste.Id[1].Glob = membri1[static_cast<std::size_t>(k)];
        c->FileWrite(k);
    }
    checkdata::TCampata::FileChiudi();
    f.OrdinaPerElemento->setChecked(true);
    f.Elemento_Parete->setChecked(false);
    f.Elemento_Platea->setChecked(false);
    EXPECT_EQ(f.Genera(), 1); // four 100 x 50 diagrams on one sheet
    const fs::path pdf2 = dir / "per_elemento.pdf";
    ASSERT_TRUE(f.StampaPdf(pdf2));
    testo = EseguiStampa("pdftotext -raw \"" + pdf2.string() + "\" -");
    const auto ordine = [&](std::initializer_list<std::string> titoli) {
        std::size_t da = 0;
        for (const auto& t : titoli) {
            const auto p = testo.find(t, da);
            if (p == std::string::npos)
                return false;
            da = p + 1;
        }
        return true;
    };
    EXPECT_TRUE(ordine({"Campata 1 piano 1 - cond. 1", "Campata 1 piano 1 - cond. 2", "Campata 2 piano 1 - cond. 1",
                        "Campata 2 piano 1 - cond. 2"}))
        << testo;
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerElemento->setChecked(true);
    EXPECT_EQ(f.Genera(), 1);
    ASSERT_TRUE(f.StampaPdf(pdf2));
    testo = EseguiStampa("pdftotext -raw \"" + pdf2.string() + "\" -");
    EXPECT_TRUE(ordine({"Campata 1 piano 1 - cond. 1", "Campata 2 piano 1 - cond. 1", "Campata 1 piano 1 - cond. 2",
                        "Campata 2 piano 1 - cond. 2"}))
        << testo;
    // "Aste" clear: no beam span drawn.
    f.Elemento_Asta->setChecked(false);
    EXPECT_EQ(f.Genera(), 0);
    f.Elemento_Asta->setChecked(true);
    f.Elemento_Parete->setChecked(true);
    f.Elemento_Platea->setChecked(true);
    fs::remove(checkdata::NomeFileLavoro(".Campate"));

    // Each member's diagram after its frame's: frame 1, first condition.
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    f.CheckCondizioni[1]->setChecked(false);
    f.CheckTelai[3]->setChecked(false);
    f.DiagrammiAste->setChecked(true);
    const auto membri = AsteTelaio(e->Modello, 1);
    const corlin::TSefInput* sef = e->Calcolo.GetPSefInput();
    int elementi = 0;
    for (int a = 1; a <= sef->NumAste; ++a)
        elementi += std::find(membri.begin(), membri.end(), sef->Aste[static_cast<std::size_t>(a)].AstaModello) !=
                    membri.end();
    ASSERT_GE(elementi, static_cast<int>(membri.size()));
    // One 179 x 130 frame, then 100 x 50 members two per row (100 + 4 + 100
    // <= 210 mm): three rows below the frame on its sheet (134 + 3 × 54 <= 297),
    // so more than one sheet for the frame's members.
    const int fogli = f.Genera();
    EXPECT_GE(fogli, 2);
    const fs::path pdf3 = dir / "aste.pdf";
    ASSERT_TRUE(f.StampaPdf(pdf3));
    EXPECT_EQ(PaginePdf(pdf3), fogli);
    testo = EseguiStampa("pdftotext -layout \"" + pdf3.string() + "\" -");
    int titoli = 0;
    for (auto p = testo.find("Asta "); p != std::string::npos; p = testo.find("Asta ", p + 1))
        ++titoli;
    EXPECT_EQ(titoli, elementi);
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.ImmagineFoglio(1, 100).save(QString::fromStdString((fs::path(d) / "stampa_diagrammi_foglio1.png").string()));
        f.ImmagineFoglio(2, 100).save(QString::fromStdString((fs::path(d) / "stampa_diagrammi_foglio2.png").string()));
    }
}

// Both windows on the example, at their size on opening: the option panel
// shows every row whole, with no sideways scroll bar.
TEST(FormStampa, PannelloOpzioniSenzaScorrimentoOrizzontale)
{
    auto e = esempio_test::EsempioCondiviso("form_stampa_pannello");
    ASSERT_TRUE(e->Riuscito);
    TFormStampaSchemiTelai telai(nullptr, e->Modello, {});
    TFormStampaSchemiDiagrammi diagrammi(nullptr, e->Modello, e->Calcolo, {});
    for (TFormStampaFogli* f : {static_cast<TFormStampaFogli*>(&telai), static_cast<TFormStampaFogli*>(&diagrammi)}) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        f->resize(1200, 800);
        f->show();
        QApplication::processEvents();
        auto* area = f->findChild<QScrollArea*>(QStringLiteral("PannelloOpzioni"));
        ASSERT_NE(area, nullptr);
        ASSERT_NE(area->widget(), nullptr);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(area->viewport()->width(), area->widget()->minimumSizeHint().width());
        // The vertical bar is there (more options than rows on screen) and
        // takes its room beside the rows, not over them.
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
        EXPECT_EQ(area->widget()->width(), area->viewport()->width());
        if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
            const std::string nome = NomeFile(f->windowTitle());
            f->grab().save(QString::fromStdString((fs::path(d) / ("pannello_" + nome + ".png")).string()));
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            QApplication::processEvents();
            f->grab().save(QString::fromStdString((fs::path(d) / ("pannello_" + nome + "_fondo.png")).string()));
        }
        f->hide();
    }
}

// The frame schemes' reading stops at the press too: one frame read
// (Telaio 1), the note names what was read.
TEST(FormStampa, InterrompiLaLetturaDeiTelai)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    TFormStampaSchemiTelai f(nullptr, m, {});
    SenzaMargini(f);
    ASSERT_GE(f.CheckTelai.size(), 3u);
    for (QCheckBox* t : f.CheckTelai)
        t->setChecked(true);
    f.AllaLettura = [&](int letti) {
        if (letti == 1)
            f.BtInterrompi->click();
    };
    EXPECT_EQ(f.Genera(), 1);
    ASSERT_EQ(f.Impaginazione().Fogli.size(), 1u);
    EXPECT_EQ(f.Impaginazione().Fogli[0].size(), 1u);
    EXPECT_EQ(f.AvvisoImpaginazione(), QStringLiteral("lettura dei telai interrotta dopo 1 disegno: i disegni "
                                                      "seguenti non sono letti né impaginati"));
    f.AllaLettura = {};
    EXPECT_EQ(f.Genera(), static_cast<int>((f.CheckTelai.size() + 1) / 2)); // 179 x 130: two a sheet
    EXPECT_FALSE(f.GenerazioneInterrotta());
}

// "Interrompi" pressed while a frame's members are read: the frames read
// whole are laid out with all their components, the frame in hand none,
// no result is read after the press, and the note names the reading.
TEST(FormStampa, InterrompiLaLetturaDeiRisultati)
{
    auto e = esempio_test::EsempioCondiviso("form_stampa_interrompi");
    ASSERT_TRUE(e->Riuscito);
    TFormStampaSchemiDiagrammi f(nullptr, e->Modello, e->Calcolo, {});
    SenzaMargini(f);
    // Mxz and Txz of every frame under the first condition, then the walls.
    for (std::size_t c = 0; c < f.Componenti.size(); ++c)
        f.Componenti[c]->setChecked(c == 2 || c == 3);
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    ASSERT_GE(f.CheckCondizioni.size(), 1u);
    for (std::size_t c = 0; c < f.CheckCondizioni.size(); ++c)
        f.CheckCondizioni[c]->setChecked(c == 0);
    ASSERT_GE(f.CheckTelai.size(), 3u);
    for (QCheckBox* t : f.CheckTelai)
        t->setChecked(true);
    const auto posti = [&] {
        std::size_t n = 0;
        for (const auto& foglio : f.Impaginazione().Fogli)
            n += foglio.size();
        return n;
    };
    const int tutti = f.Genera();
    ASSERT_GE(tutti, 1);
    const std::size_t disegni = posti();
    ASSERT_GE(disegni, 6u);
    EXPECT_TRUE(f.AvvisoImpaginazione().isEmpty());

    // Pressed at the second look with two diagrams read: inside the second
    // frame's members (the first look is before the frame).
    int volte = 0, dopo = 0;
    bool premuto = false;
    f.AllaLettura = [&](int letti) {
        if (premuto) {
            ++dopo;
            return;
        }
        if (letti == 2 && ++volte == 2) {
            premuto = true;
            f.BtInterrompi->click();
        }
    };
    EXPECT_EQ(f.Genera(), 1);
    EXPECT_TRUE(premuto);
    EXPECT_EQ(dopo, 0);
    EXPECT_EQ(posti(), 2u); // the first frame's Mxz and Txz
    EXPECT_TRUE(f.GenerazioneInterrotta());
    EXPECT_EQ(f.AvvisoImpaginazione(), QStringLiteral("lettura dei risultati interrotta dopo 2 disegni: i disegni "
                                                      "seguenti non sono letti né impaginati"));
    EXPECT_TRUE(f.TestoFoglio->text().startsWith(QStringLiteral("1/1 - lettura dei risultati interrotta")));
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.resize(1200, 800);
        f.show();
        QApplication::processEvents();
        f.grab().save(QString::fromStdString((fs::path(d) / "stampa_lettura_interrotta.png").string()));
        f.hide();
    }
    if (StrumentiPoppler()) {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_interrompi";
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path pdf = dir / "interrotta.pdf";
        ASSERT_TRUE(f.StampaPdf(pdf));
        const std::string testo = EseguiStampa("pdftotext -layout \"" + pdf.string() + "\" -");
        const std::string c1 = f.CheckCondizioni[0]->text().toStdString();
        EXPECT_NE(testo.find("Telaio 1 - " + c1 + " - " + f.Componenti[2]->text().toStdString()), std::string::npos)
            << testo;
        EXPECT_NE(testo.find("Telaio 1 - " + c1 + " - " + f.Componenti[3]->text().toStdString()), std::string::npos);
        EXPECT_EQ(testo.find("Telaio 2"), std::string::npos);
        fs::remove_all(dir);
    }
    // The reading that follows is whole again.
    f.AllaLettura = {};
    EXPECT_EQ(f.Genera(), tutti);
    EXPECT_EQ(posti(), disegni);
    EXPECT_FALSE(f.GenerazioneInterrotta());
}

// "Interrompi" pressed inside the envelope of the raft, which reads every
// load condition's results in turn: the reading ends at the next condition,
// the raft's map in hand is left out (none drawn half read), nothing is
// read after the press, the note says so, the results files are as they
// were, and the next reading is whole.
TEST(FormStampa, InterrompiNellInviluppoDellaPlatea)
{
    namespace fs = std::filesystem;
    auto e = esempio_test::EsempioCondiviso("form_stampa_interrompi_platea", true);
    ASSERT_TRUE(e->Riuscito);
    TFormStampaSchemiDiagrammi f(nullptr, e->Modello, e->Calcolo, {});
    SenzaMargini(f);
    f.Elemento_Asta->setChecked(false);
    f.Elemento_Parete->setChecked(false);
    f.Elemento_Platea->setChecked(true);
    for (std::size_t c = 0; c < f.ComponentiPiastre.size(); ++c)
        f.ComponentiPiastre[c]->setChecked(c == 3);   // Mx
    for (QCheckBox* c : f.CheckCondizioni)
        c->setChecked(false);
    f.Combinazioni->setChecked(false);
    f.Inviluppi->setChecked(true);
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    const auto posti = [&] {
        std::size_t n = 0;
        for (const auto& foglio : f.Impaginazione().Fogli)
            n += foglio.size();
        return n;
    };
    const auto cartella = fs::path(e->Base).parent_path();
    const auto contenuto = [&] {
        std::vector<std::pair<std::string, std::string>> r;
        for (const auto& x : fs::directory_iterator(cartella))
            if (x.is_regular_file()) {
                std::ifstream in(x.path(), std::ios::binary);
                std::ostringstream b;
                b << in.rdbuf();
                r.emplace_back(x.path().filename().string(), b.str());
            }
        std::sort(r.begin(), r.end());
        return r;
    };
    // The whole reading: the looks before the first map is read (none read
    // yet) are the one before the envelopes, the one before the map and
    // one before each condition of its envelope.
    int primaDelPrimo = 0;
    f.AllaLettura = [&](int letti) { primaDelPrimo += letti == 0 ? 1 : 0; };
    ASSERT_GE(f.Genera(), 1);
    const std::size_t mappe = posti();
    ASSERT_GE(mappe, 2u);   // the largest and the least of an envelope at least
    ASSERT_GE(primaDelPrimo, 2 + 2) << "an envelope of two conditions at least";
    const auto prima = contenuto();

    // Pressed after the envelope's first condition is read, before its
    // second.
    int volte = 0, dopo = 0;
    bool premuto = false;
    f.AllaLettura = [&](int letti) {
        if (premuto) {
            ++dopo;
            return;
        }
        if (letti == 0 && ++volte == 3) {
            premuto = true;
            f.BtInterrompi->click();
        }
    };
    f.Genera();
    EXPECT_TRUE(premuto);
    EXPECT_EQ(dopo, 0);
    EXPECT_EQ(posti(), 0u);
    EXPECT_TRUE(f.GenerazioneInterrotta());
    EXPECT_EQ(f.AvvisoImpaginazione(), QStringLiteral("lettura dei risultati interrotta prima del primo disegno: "
                                                      "nessun disegno impaginato"));
    EXPECT_TRUE(contenuto() == prima);
    f.AllaLettura = {};
    ASSERT_GE(f.Genera(), 1);
    EXPECT_EQ(posti(), mappe);
    EXPECT_FALSE(f.GenerazioneInterrotta());
}

// The walls on a raft: the walls' and the raft's maps of a load condition, printed as PDF on A4 whose printer keeps margins
// of 12, 8, 15 and 10 mm, the window's own margins 5 mm: as many pages as
// sheets, every page with ink and nothing outside the printable rectangle
// less the window's margins; the maps' headings in the text.
TEST(FormStampa, PareteEPlateaNelRettangoloStampabile)
{
    if (!StrumentiPoppler()) {
        GTEST_SKIP() << "pdfinfo/pdftoppm non disponibili";
    }
    auto e = esempio_test::EsempioCondiviso("form_stampa_pareti", true);
    ASSERT_TRUE(e->Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_pareti_pdf";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TFormStampaSchemiDiagrammi f(nullptr, e->Modello, e->Calcolo, {});
    f.Stampante()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(12, 15, 8, 10), QPageLayout::Millimeter));
    for (QSpinBox* m : {f.MargL, f.MargR, f.MargT, f.MargB})
        m->setValue(5);
    for (std::size_t c = 0; c < f.Componenti.size(); ++c)
        f.Componenti[c]->setChecked(c == 2);
    for (std::size_t c = 0; c < f.ComponentiPiastre.size(); ++c)
        f.ComponentiPiastre[c]->setChecked(c == 3);
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    ASSERT_GE(f.CheckCondizioni.size(), 1u);
    for (std::size_t c = 0; c < f.CheckCondizioni.size(); ++c)
        f.CheckCondizioni[c]->setChecked(c == 0);
    f.CBAnteprima->setChecked(true);
    const int fogli = f.Genera();
    ASSERT_GE(fogli, 1);
    EXPECT_TRUE(f.AvvisoImpaginazione().isEmpty());
    const fs::path pdf = dir / "pareti.pdf";
    ASSERT_TRUE(f.StampaPdf(pdf));
    EXPECT_EQ(PaginePdf(pdf), fogli);
    const std::string testo = EseguiStampa("pdftotext -layout \"" + pdf.string() + "\" -");
    // The example has no frames: the walls' maps, then the raft's.
    ASSERT_NE(testo.find("Parete "), std::string::npos);
    ASSERT_NE(testo.find("Platea "), std::string::npos);
    EXPECT_LT(testo.find("Parete "), testo.find("Platea "));
    EXPECT_EQ(testo.find("Parete ", testo.find("Platea ")), std::string::npos);
    const int dpi = 30;
    const double k = dpi / 25.4;
    // The printable rectangle less the window's margins, a pixel's tolerance kept.
    const QRectF dentro(17 * k - 1, 20 * k - 1, 180 * k + 2, 262 * k + 2);
    for (int pagina = 1; pagina <= fogli; ++pagina) {
        const fs::path base = dir / ("pagina" + std::to_string(pagina));
        EseguiStampa("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f " + std::to_string(pagina) + " -l " +
                     std::to_string(pagina) + " \"" + pdf.string() + "\" \"" + base.string() + "\"");
        QImage img(QString::fromStdString(base.string() + ".png"));
        ASSERT_FALSE(img.isNull()) << pagina;
        int fuori = 0, dentroInk = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 240)
                    ++(dentro.contains(x + 0.5, y + 0.5) ? dentroInk : fuori);
        EXPECT_EQ(fuori, 0) << "pagina " << pagina;
        EXPECT_GT(dentroInk, 50) << "pagina " << pagina;
    }
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.resize(1200, 800);
        f.show();
        f.Schede->setCurrentIndex(fogli - 1);
        f.grab().save(QString::fromStdString((fs::path(d) / "stampa_pareti.png").string()));
        f.ImmagineFoglio(fogli, 100).save(QString::fromStdString((fs::path(d) / "stampa_pareti_ultimo.png").string()));
    }
}
