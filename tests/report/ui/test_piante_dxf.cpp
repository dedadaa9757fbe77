// Foundation-plan pictures attached by the user (bitmap or DXF) and the DXF
// picture window.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Grafica.h"
#include "report/UScriviRelazione.h"
#include "report/engine/ImpRel_Finestra.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/ui/ImpRel.h"
#include "report/ui/UDxfReader.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

class PiantePicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("piante-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella / "lavoro");
        fs::create_directories(cartella / "a");
        fs::create_directories(cartella / "b");
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        vecchioPath = PathArchTmpRel;
        PathArchTmpRel = (cartella / "lavoro").string() + "/";
        vecchioGeo = ImpRelGeo;
        ImpRelGeo = {};
        ImpRelGeo.nomePiano = {"Fondazione", "Piano 1"};
        ImpRelGeo.sPiano = {"Fondazione", "Piano 1"};
    }
    void TearDown() override
    {
        ImpRelGeo = vecchioGeo;
        PathArchTmpRel = vecchioPath;
        vantor::InstallaDialoghi(std::move(vecchi));
        fs::remove_all(cartella);
    }
    // The example building, its working files in "lavoro".
    TParametriRelazione Parametri(nubrel::TInputMovra& modello)
    {
        nubrel::CreaEdificioEsempio(modello);
        TParametriRelazione par;
        par.modello = &modello;
        par.nomeFileTmp = (cartella / "lavoro" / "Archivio.mvq").string();
        par.nomeArch = "prova";
        return par;
    }
    fs::path Bitmap(const fs::path& f, int w, int h, vantor::TColor c = vantor::clRed)
    {
        vantor::TBitmap(w, h, c).SalvaBmp(f);
        return f;
    }
    fs::path cartella;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::string vecchioPath;
    TImpRelGeo vecchioGeo;
};

// Two boxes far apart: the left one 0..10 x 0..10, the right one 90..100.
fs::path DxfDueRiquadri(const fs::path& f)
{
    kestra::TDXFReaderD_vd d;
    d.AddLayer("PIANTA", 7, 2, -3);
    d.AddBox(0, 0, 10, 10, "PIANTA");
    d.AddBox(90, 0, 100, 10, "PIANTA");
    EXPECT_TRUE(d.WriteDXF(f.string(), 2)) << d.UltimoErrore();
    return f;
}

int PixelScuri(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

// Sizes up to 600 x 600 are kept as they are without a question; larger
// ones are fitted when the user agrees, refused otherwise with the name
// still recorded.
TEST_F(PiantePicture, LimiteDi600PixelEDomanda)
{
    struct Caso {
        int w, h;
        std::deque<vantor::TRisposta> risposte;
        TEsitoPianta esito;
        int wFinale, hFinale; // working file; 0 when none is written
        bool domanda;
    } casi[] = {
        {600, 600, {}, TEsitoPianta::Allegata, 600, 600, false},
        {300, 200, {}, TEsitoPianta::Allegata, 300, 200, false},
        {601, 10, {vantor::TRisposta::Si}, TEsitoPianta::Adattata, 600, 10, true},
        {1200, 900, {vantor::TRisposta::Si}, TEsitoPianta::Adattata, 600, 450, true},
        {601, 10, {vantor::TRisposta::No}, TEsitoPianta::Rifiutata, 0, 0, true},
    };
    int k = 0;
    for (const auto& c : casi) {
        const std::string nome = "pianta" + std::to_string(k++);
        const fs::path f = Bitmap(cartella / "a" / (nome + ".bmp"), c.w, c.h);
        dialoghi->risposte = c.risposte;
        dialoghi->mostrati.clear();
        ImpRelGeo.modFile = false;
        vantor::TBitmap mostrata;
        const auto esito = AllegaImmaginePianta(1, f, [&] {
            return vantor::dialoghi().Domanda(DomandaAdattaPianta, false) == vantor::TRisposta::Si;
        }, mostrata);
        EXPECT_EQ(esito, c.esito) << nome;
        EXPECT_EQ(ImpRelGeo.sPiano[1], nome);
        EXPECT_EQ(ImpRelGeo.sPiano[0], "Fondazione");
        EXPECT_TRUE(ImpRelGeo.modFile);
        EXPECT_EQ(!dialoghi->mostrati.empty(), c.domanda) << nome;
        const fs::path lavoro = cartella / "lavoro" / (nome + ".bmp");
        if (c.wFinale == 0) {
            EXPECT_FALSE(fs::exists(lavoro));
            EXPECT_EQ(mostrata.Width(), 0);
        } else {
            const auto b = CaricaBmp(lavoro);
            EXPECT_EQ(b.Width(), c.wFinale) << nome;
            EXPECT_EQ(b.Height(), c.hFinale) << nome;
            EXPECT_EQ(mostrata.Width(), c.wFinale);
        }
    }
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_EQ(dialoghi->mostrati.back().testo, DomandaAdattaPianta);
}

TEST_F(PiantePicture, ErroriNonCambianoNulla)
{
    vantor::TBitmap m;
    const fs::path f = Bitmap(cartella / "a" / "p.bmp", 10, 10);
    EXPECT_THROW(AllegaImmaginePianta(2, f, {}, m), vantor::ERangeError);
    EXPECT_THROW(AllegaImmaginePianta(-1, f, {}, m), vantor::ERangeError);
    vantor::SalvaFileSicuro(cartella / "a" / "finta.bmp", "non una bitmap", 14);
    EXPECT_THROW(AllegaImmaginePianta(0, cartella / "a" / "finta.bmp", {}, m), vantor::EMovra);
    EXPECT_EQ(ImpRelGeo.sPiano[0], "Fondazione");
    EXPECT_FALSE(ImpRelGeo.modFile);
}

// Files of the same name from two folders share the working file: the
// later one replaces the earlier.
TEST_F(PiantePicture, StessoNomeDaDueCartelle)
{
    vantor::TBitmap m;
    AllegaImmaginePianta(0, Bitmap(cartella / "a" / "pianta.bmp", 20, 20, vantor::clRed), {}, m);
    AllegaImmaginePianta(1, Bitmap(cartella / "b" / "pianta.bmp", 30, 10, vantor::clBlue), {}, m);
    EXPECT_EQ(ImpRelGeo.sPiano[0], "pianta");
    EXPECT_EQ(ImpRelGeo.sPiano[1], "pianta");
    const auto b = CaricaBmp(cartella / "lavoro" / "pianta.bmp");
    EXPECT_EQ(b.Width(), 30);
    EXPECT_EQ(b.Pixel(0, 0), vantor::clBlue);
}

// The DXF window shows the drawing, keeps the whole of it or the area the
// user picked, and saves it as a bitmap.
TEST_F(PiantePicture, FinestraDxfAreaScelta)
{
    const fs::path dxf = DxfDueRiquadri(cartella / "a" / "pianta.dxf");
    TFDxfReader w;
    EXPECT_EQ(w.windowTitle().left(18), QStringLiteral("Importazione Dxf.."));
    ASSERT_TRUE(w.ApriDxf(dxf));
    // The whole drawing: 100 x 10 units on 1200 pixels.
    const QImage tutto = TFDxfReader::ImmagineArea(w.DXFReaderD2->Disegno(), {}, 1200);
    EXPECT_NEAR(tutto.width(), 1200, 2);
    EXPECT_NEAR(tutto.height(), 120, 2);
    EXPECT_GT(PixelScuri(tutto.copy(0, 0, 200, tutto.height())), 100);
    EXPECT_GT(PixelScuri(tutto.copy(1000, 0, 200, tutto.height())), 100);
    // The left box only: nothing of the right one.
    w.ImpostaArea(QRectF(QPointF(-2, -2), QPointF(12, 12)));
    const fs::path bmp = cartella / "lavoro" / "sinistra.bmp";
    ASSERT_TRUE(w.SalvaImmagine(bmp, 700));
    const auto b = CaricaBmp(bmp);
    EXPECT_NEAR(b.Width(), 700, 2);
    EXPECT_NEAR(b.Height(), 700, 2);
    int scuri = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            scuri += (b.Pixel(x, y) & 0xFF) < 128;
    EXPECT_GT(scuri, 1000);
    // An empty part of the sheet gives a white picture.
    const QImage vuoto = TFDxfReader::ImmagineArea(w.DXFReaderD2->Disegno(), QRectF(QPointF(30, 0), QPointF(60, 10)), 300);
    EXPECT_EQ(PixelScuri(vuoto), 0);
    // A file that is not a drawing leaves the one shown.
    vantor::SalvaFileSicuro(cartella / "a" / "rotto.dxf", "0\nSECTION\n2\nENT", 15);
    EXPECT_FALSE(w.ApriDxf(cartella / "a" / "rotto.dxf"));
    EXPECT_FALSE(dialoghi->mostrati.empty());
    EXPECT_GT(w.DXFReaderD2->Base().Count(), 0);
}

// "Allega Immagine da DXF" in the settings window: the picture lands in the
// working folder under the DXF's name and becomes the plan's picture.
TEST_F(PiantePicture, AllegaDaDxfNellaFinestra)
{
    nubrel::TInputMovra modello;
    const TParametriRelazione par = Parametri(modello);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto";
    t.Tipo = 1;
    const int n = modello.EditorTipologiePlinti.Aggiungi(t);
    nubrel::TPlinto p;
    p.Tipo = n;
    modello.ImpostaPlinto(1, 0, p);
    TFImpRel f;
    f.Prepara(par);
    f.NonMostrare = true;
    ASSERT_FALSE(ImpRelGeo.sPiano.empty());
    const fs::path dxf = DxfDueRiquadri(cartella / "b" / "Pianta fondazioni.dxf");
    // The drawing comes out larger than 600 pixels: fitted on the user's yes.
    dialoghi->risposte.push_back(vantor::TRisposta::Si);
    ASSERT_TRUE(f.AllegaImmaginePiantaDaDxf(0, dxf));
    EXPECT_TRUE(dialoghi->HaMostrato("Adattarla automaticamente?"));
    EXPECT_EQ(CaricaBmp(fs::path(PathArchTmpRel) / "Pianta fondazioni.bmp").Width(), 600);
    EXPECT_EQ(ImpRelGeo.sPiano[0], "Pianta fondazioni");
    EXPECT_TRUE(fs::exists(fs::path(PathArchTmpRel) / "Pianta fondazioni.bmp"));
    ASSERT_NE(f.DxfReader, nullptr);
    EXPECT_EQ(f.EtichettaPianta()->text(), QStringLiteral("Pianta fondazioni.bmp"));
    EXPECT_FALSE(f.ImmaginePianta()->pixmap().isNull());
    // "Elimina Immagine": the slot shows nothing and no longer names the
    // picture, whose file no other slot uses.
    f.EliminaImmaginePianta(0);
    EXPECT_EQ(f.EtichettaPianta()->text(), QStringLiteral("..."));
    EXPECT_TRUE(f.ImmaginePianta()->pixmap().isNull());
    EXPECT_EQ(ImpRelGeo.sPiano[0], "");
    EXPECT_FALSE(fs::exists(fs::path(PathArchTmpRel) / "Pianta fondazioni.bmp"));
    // Shown again (a storey change back and forth): still nothing.
    f.Piante()->setCurrentRow(-1);
    f.Piante()->setCurrentRow(0);
    EXPECT_EQ(f.EtichettaPianta()->text(), QStringLiteral("..."));
}

// A deleted picture is no longer recorded, so the report prints none for
// its plan, also after the settings are saved and read back; the file stays
// while another plan still shows it, and goes with the last one.
TEST_F(PiantePicture, EliminaImmagineNonStampataPiu)
{
    vantor::TBitmap m;
    AllegaImmaginePianta(0, Bitmap(cartella / "a" / "comune.bmp", 20, 20), {}, m);
    AllegaImmaginePianta(1, cartella / "a" / "comune.bmp", {}, m);
    const fs::path lavoro = cartella / "lavoro" / "comune.bmp";
    ImpRelGeo.modFile = false;
    EliminaImmaginePianta(0);
    EXPECT_TRUE(ImpRelGeo.modFile);
    EXPECT_EQ(ImpRelGeo.sPiano[0], "");
    EXPECT_EQ(ImpRelGeo.nomePiano[0], "Fondazione");
    EXPECT_TRUE(fs::exists(lavoro));
    EliminaImmaginePianta(1);
    EXPECT_EQ(ImpRelGeo.sPiano[1], "");
    EXPECT_FALSE(fs::exists(lavoro));
    // Deleting again, or a slot that does not exist.
    EXPECT_NO_THROW(EliminaImmaginePianta(1));
    EXPECT_THROW(EliminaImmaginePianta(2), vantor::ERangeError);
    ScriviImpGeoFile(ImpRelGeo, cartella / "lavoro" / "x.impGeo");
    const TImpRelGeo letto = LeggiImpGeoFile(cartella / "lavoro" / "x.impGeo");
    ASSERT_EQ(letto.sPiano.size(), 2u);
    EXPECT_EQ(letto.sPiano[0], "");
    EXPECT_EQ(letto.sPiano[1], "");
    EXPECT_EQ(letto.nomePiano[1], "Piano 1");
}

// A results window saving a view for a paragraph: the file goes into the
// paragraph's folder as a bitmap, with a free name proposed; the dialogs of
// before come back afterwards.
TEST_F(PiantePicture, VisteSalvateNellaCartellaDelParagrafo)
{
    const fs::path par = cartella / "lavoro" / "ImmRel" / "24";
    fs::create_directories(par);
    Bitmap(par / "Vista 1.bmp", 4, 4);
    {
        TCartellaViste viste(par);
        EXPECT_NE(&vantor::dialoghi(), static_cast<vantor::Dialoghi*>(dialoghi));
        dialoghi->file.push_back(fs::path("/altrove/deformata.png"));
        const auto f = vantor::dialoghi().ScegliFileDaSalvare("Salva immagine", {{"PNG", {"*.png"}}}, "risultati.png");
        ASSERT_TRUE(f);
        EXPECT_EQ(*f, par / "deformata.bmp");
        // Cancelled: nothing.
        EXPECT_FALSE(vantor::dialoghi().ScegliFileDaSalvare("Salva immagine", {}, "x.png"));
        // Messages still reach the dialogs of before.
        vantor::dialoghi().Messaggio("prova", vantor::TTipoMessaggio::Informazione);
    }
    EXPECT_EQ(&vantor::dialoghi(), static_cast<vantor::Dialoghi*>(dialoghi));
    EXPECT_TRUE(dialoghi->HaMostrato("prova"));
}

// The options of the print pages go into the settings record and come
// back; the window's own rules on the title page, the filter and the
// assessment of existing buildings.
TEST_F(PiantePicture, OpzioniDiStampaERegole)
{
    nubrel::TInputMovra modello;
    const TParametriRelazione par = Parametri(modello);
    TFImpRel f;
    f.Prepara(par);
    auto* filtra = f.Controllo<QCheckBox>("CheckBox17");
    auto* soloVer = f.Controllo<QRadioButton>("RadioButton1");
    auto* soloNonVer = f.Controllo<QRadioButton>("RadioButton2");
    ASSERT_TRUE(filtra && soloVer && soloNonVer);
    // Defaults: no filter, its items disabled with the first ticked.
    EXPECT_FALSE(filtra->isChecked());
    EXPECT_TRUE(soloVer->isChecked());
    EXPECT_FALSE(soloVer->isEnabled());
    filtra->setChecked(true);
    EXPECT_TRUE(soloVer->isEnabled());
    soloNonVer->setChecked(true);
    f.Controllo<QCheckBox>("CheckBox18")->setChecked(true); // exclude infills
    f.Controllo<QComboBox>("ComboBox5")->setCurrentIndex(2);
    f.Controllo<QRadioButton>("NxRB_Tbs_Estesa")->setChecked(true);
    f.Controllo<QRadioButton>("RadioButton7")->setChecked(true);
    f.Controllo<QCheckBox>("NxCheckBoxItem1")->setChecked(true);
    f.Controllo<QComboBox>("cmb_TitIntest")->setEditText(QStringLiteral("Relazione del progettista"));
    f.EditToVar();
    auto& r = ImpostazioniRelazione;
    EXPECT_TRUE(r.FiltraElementi);
    EXPECT_FALSE(r.SoloVerificati);
    EXPECT_TRUE(r.EscludiTamponamenti);
    EXPECT_FALSE(r.EscludiAste);
    EXPECT_EQ(+r.ColoriPer, 2);
    EXPECT_EQ(+r.VerificaTbs, 0);
    EXPECT_TRUE(r.VerificaCompletaAcciaio);
    EXPECT_TRUE(r.AnteprimaStampa);
    // Back into a fresh window: a title of the user's own joins the list; a
    // size that is not one of the list's leaves the list as it was.
    r.TitoloTestata.Imposta("Relazione del progettista");
    r.DimTesto = 11;
    const TImpostazioniRelazione salvate = r;
    TFImpRel g;
    g.Prepara(par);
    const int prima = g.Controllo<QComboBox>("ComboBox4")->currentIndex();
    ImpostazioniRelazione = salvate;
    g.VarToEdit();
    auto* titolo = g.Controllo<QComboBox>("cmb_TitIntest");
    EXPECT_EQ(titolo->count(), 14);
    EXPECT_EQ(titolo->currentText(), QStringLiteral("Relazione del progettista"));
    EXPECT_EQ(g.Controllo<QComboBox>("ComboBox4")->currentIndex(), prima);
    EXPECT_TRUE(g.Controllo<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_TRUE(g.Controllo<QCheckBox>("CheckBox18")->isChecked());

    // The title page's tick decides the header on the first page.
    QTreeWidgetItem* frontespizio = nullptr;
    for (QTreeWidgetItemIterator it(g.Albero()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == 2)
            frontespizio = *it;
    ASSERT_NE(frontespizio, nullptr);
    auto* primaPagina = g.Controllo<QCheckBox>("CheckBox13");
    frontespizio->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(primaPagina->isChecked());
    frontespizio->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(primaPagina->isChecked());

    // An existing building under assessment: no combination lists.
    modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = static_cast<nubrel::TTipoCalcoloIndicatore>(1);
    TFImpRel h;
    h.Prepara(par);
    const int k = h.SchedeAvanzate()->indexOf(h.SchedeAvanzate()->findChild<QWidget*>(QStringLiteral("PaginaCombinazioni")));
    ASSERT_GE(k, 0);
    EXPECT_FALSE(h.SchedeAvanzate()->isTabVisible(k));
    EXPECT_TRUE(h.Controllo<QCheckBox>("NxCheckBoxItem2")->isHidden() || !h.Controllo<QCheckBox>("NxCheckBoxItem2")->parentWidget()->isVisibleTo(&h));
}

} // namespace
