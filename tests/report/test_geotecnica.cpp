// The geotechnical report's data: the soil-column drawing against the
// column's strata, the settings kept in the working file, and the pages that
// print them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "EsempioRelazione.h"
#include "platform/vantor2/Strati.h"
#include "report/annexes/URelazione_Geotecnica.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

vantor2::TColStrato ColonnaProva(std::initializer_list<std::pair<float, uint8_t>> strati)
{
    vantor2::TColStrato c;
    c.Nome = "S1";
    for (const auto& [sp, simbolo] : strati) {
        ++c.NumStrati;
        auto& s = c.Strati[c.NumStrati];
        s.Nome = "Strato " + std::to_string(c.NumStrati);
        s.Val[vantor2::TStrato::Spessore] = sp;
        s.Val[vantor2::TStrato::PesoVolume] = 1800;
        s.Val[vantor2::TStrato::AngoloAttrito] = 30;
        s.Simbolo = simbolo;
    }
    return c;
}

class Geotecnica : public EsempioRelazione {
protected:
    void SetUp() override
    {
        EsempioRelazione::SetUp();
        ImpRelGeo = {};
    }
    void TearDown() override
    {
        ImpRelGeo = {};
        EsempioRelazione::TearDown();
    }
};


// Each band of the drawing spans the stratum's depths: tops and bottoms are
// the running sums of the thicknesses, and the bitmap shows the band's own
// fill in the middle of each band.
TEST_F(Geotecnica, BandeDellaColonnaComeGliStrati)
{
    struct Caso {
        std::initializer_list<std::pair<float, uint8_t>> strati;
        double profondita;
    };
    const Caso casi[] = {
        {{{300, 0}, {450, 2}, {1250, 9}}, 2000},
        {{{80, 13}}, 80},                        // a shallow column: shorter than its sketch is wide
        {{{100, 2}, {0, 1}, {900, 2}}, 1000},    // a stratum of no thickness draws an empty band
    };
    for (const auto& caso : casi) {
        modello.ColonneStratigrafiche->Clear();
        const auto colonna = ColonnaProva(caso.strati);
        modello.ColonneStratigrafiche->aggiungiColonna(colonna);
        std::vector<vantor::TPointD> Terr;
        double MinX, MaxX, MinY, MaxY;
        EstensioneColonnaStratigrafica(modello, 1, Terr, MinX, MaxX, MinY, MaxY);
        EXPECT_DOUBLE_EQ(MinY, -caso.profondita);
        EXPECT_DOUBLE_EQ(MinX, Terr[0].X - 120);
        EXPECT_DOUBLE_EQ(MaxX, Terr[1].X + 280);
        const auto pannello = PannelloStratigrafia(600, 800);
        auto& g = *pannello;
        g.CalcolaScala(MinX, MinY, MaxX, MaxY);
        const auto bande = DisegnaPannelloStratigrafia(modello, 1, g, Terr);
        ASSERT_EQ(bande.size(), caso.strati.size());
        double z = 0;
        for (std::size_t i = 0; i < bande.size(); ++i) {
            const float sp = colonna.Strati[static_cast<int>(i) + 1].Val[vantor2::TStrato::Spessore];
            EXPECT_DOUBLE_EQ(bande[i].yAlto, -z);
            z += sp;
            EXPECT_DOUBLE_EQ(bande[i].yBasso, -z);
            EXPECT_DOUBLE_EQ(bande[i].yAlto - bande[i].yBasso, sp);
        }
        // The outline reaches the bottom of the last stratum.
        EXPECT_DOUBLE_EQ(Terr[2].Y, -caso.profondita);
        const auto bmp = g.Bitmap();
        for (const auto& b : bande) {
            if (b.yAlto - b.yBasso < 1)
                continue;
            // Just right of the left edge, at mid-band: the fill (or its hatch).
            const auto p = g.ConvDisToVid(Terr[0].X + 3 / g.R_Scala(), (b.yAlto + b.yBasso) / 2);
            const auto c = bmp.Pixel(static_cast<int>(p.X), static_cast<int>(p.Y));
            EXPECT_TRUE(c == b.colore || c == vantor::TColor{0x404040}) << std::hex << c;
        }
    }
}

// The picture of the report, 600 x 800, of a 3-layer column (300, 450 and
// 1250 cm): the boundary lines stand on the pixel rows of their depths on
// the picture's scale, worked by hand in riferimenti/stratigrafia_colonna.py
// (ground 32.7, then 146.3, 316.7 and 790.0), and nowhere between.
TEST_F(Geotecnica, ConfiniDegliStratiSulleRigheDellImmagine)
{
    modello.ColonneStratigrafiche->Clear();
    modello.ColonneStratigrafiche->aggiungiColonna(ColonnaProva({{300, 1}, {450, 2}, {1250, 3}}));
    const auto bmp = DisegnoStratigrafia(modello, 1);
    ASSERT_EQ(bmp.Width(), 600);
    ASSERT_EQ(bmp.Height(), 800);
    // Down the middle of the column (x 270): black only at the boundaries.
    auto nero = [&](int y) {
        for (int x = 260; x <= 280; ++x)
            if (bmp.Pixel(x, y) == vantor::TColor{0})
                return true;
        return false;
    };
    const double righe[] = {32.7, 146.3, 316.7, 790.0};
    for (double r : righe) {
        const int y = static_cast<int>(std::lround(r));
        EXPECT_TRUE(nero(y - 1) || nero(y) || nero(y + 1)) << r;
    }
    for (std::size_t i = 0; i + 1 < std::size(righe); ++i)
        for (int y = static_cast<int>(righe[i]) + 4; y < static_cast<int>(righe[i + 1]) - 3; ++y)
            ASSERT_FALSE(nero(y)) << y;
    // The labels beside the column stay inside the picture, also with a
    // wide undrained cohesion and unit weight: its last columns of pixels
    // are white (the cohesion's unit ran off the edge).
    auto bordoBianco = [](const vantor::TBitmap& b) {
        for (int y = 0; y < b.Height(); ++y)
            for (int x = b.Width() - 3; x < b.Width(); ++x)
                ASSERT_EQ(b.Pixel(x, y), vantor::clWhite) << x << ", " << y;
    };
    bordoBianco(bmp);
    auto largo = ColonnaProva({{300, 1}, {450, 2}, {1250, 3}});
    largo.Strati[2].Val[vantor2::TStrato::CoesioneNonDrenata] = 1250.5f;
    largo.Strati[2].Val[vantor2::TStrato::PesoVolume] = 21000;
    modello.ColonneStratigrafiche->Clear();
    modello.ColonneStratigrafiche->aggiungiColonna(largo);
    bordoBianco(DisegnoStratigrafia(modello, 1));
}

// A column with strata and a water table is saved as a Windows bitmap named
// after its number; an empty model saves none.
TEST_F(Geotecnica, SalvaLeColonne)
{
    modello.ColonneStratigrafiche->Clear();
    EXPECT_TRUE(SalvaStratigrafie(modello, cartella).empty());
    auto c = ColonnaProva({{500, 1}, {700, 3}});
    c.PresFalda = true;
    c.ProfFalda = 400;
    modello.ColonneStratigrafiche->aggiungiColonna(c);
    modello.ColonneStratigrafiche->aggiungiColonna(ColonnaProva({{1000, 4}}));
    const auto file = SalvaStratigrafie(modello, cartella);
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1].filename(), "Stratigrafia 2.bmp");
    const auto b = CaricaBmp(file[0]);
    EXPECT_EQ(b.Width(), 600);
    EXPECT_EQ(b.Height(), 800);
    EXPECT_THROW(DisegnoStratigrafia(modello, 11), vantor::EMovra);
}

// The settings go to the working file and come back; a damaged file gives an
// Italian message and the settings in force stay as they were.
TEST_F(Geotecnica, ImpostazioniAndataERitorno)
{
    EXPECT_FALSE(ImpostazioniGeotecnicheAbilitate());
    ImpRelGeo.modFile = true;
    ImpRelGeo.nomeGeo = "Mario Rossi";
    ImpRelGeo.nomePiano = ImpRelGeo.sPiano = {"Fondazione", "Piano 1"};
    ScriviPremessaGeotecnica(modello, ImpRelGeo.descrOpera);
    ImpRelGeo.descrOpera.emplace_back();
    ImpRelGeo.ipot_Assunte = {"una riga", ""};
    const TImpRelGeo salvato = ImpRelGeo;
    const fs::path f = cartella / "Archivio.mvq.impGeo";
    ScriviImpGeo(f);
    ImpRelGeo = {};
    LeggiImpGeo(f);
    EXPECT_EQ(ImpRelGeo, salvato);

    // Cut in the middle of a text, then a foreign file.
    std::string dati;
    {
        std::ifstream in(f, std::ios::binary);
        dati.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const std::string& rotto : {dati.substr(0, dati.size() - 100), std::string("{\\rtf1 non un file}")}) {
        {
            std::ofstream out(cartella / "rotto.impGeo", std::ios::binary);
            out << rotto;
        }
        try {
            LeggiImpGeo(cartella / "rotto.impGeo");
            ADD_FAILURE() << "letto un file danneggiato";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
        }
        EXPECT_EQ(ImpRelGeo, salvato);
    }
}

// The report prints the geologist and the five texts in their order, then the
// plans (a missing picture named) and the soil columns.
TEST_F(Geotecnica, TestiNellaRelazione)
{
    modello.ColonneStratigrafiche->Clear();
    modello.ColonneStratigrafiche->aggiungiColonna(ColonnaProva({{300, 0}, {700, 5}}));
    ImpGeoDefault(ImpRelGeo, modello, {});
    ImpRelGeo.nomeGeo = "Anna Bianchi";
    ImpRelGeo.nomePiano = {"Fondazione"};
    ImpRelGeo.sPiano = {"Fondazione"};
    std::vector<std::string> righe;
    ScriviCampagnaIndagini(modello, righe);
    ASSERT_FALSE(righe.empty());
    const fs::path file = cartella / "geo.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    vantor::StampaInitVar(0);
    StampaDatiRelazioneGeotecnica(modello, cartella);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const std::string t = TestoDocumentoRtf(file);
    std::vector<std::string> attesi = {"Dott. Geologo Anna Bianchi",
                                       "Descrizione dell'opera e degli interventi",
                                       ImpRelGeo.descrOpera.front(),
                                       "Descrizione del programma delle indagini e delle prove geotecniche",
                                       righe.front(),
                                       "Problemi geotecnici e scelte tipologiche",
                                       ImpRelGeo.problGeo.front(),
                                       "Scelta del tipo di fondazioni",
                                       ImpRelGeo.sceltaTipFond.front(),
                                       "Ipotesi assunte ed analisi dei risultati",
                                       ImpRelGeo.ipot_Assunte.front(),
                                       "Piante fondazioni.",
                                       "Fondazione.bmp",
                                       "Colonne stratigrafiche."};
    std::size_t da = 0;
    for (const auto& a : attesi) {
        const auto k = t.find(a, da);
        ASSERT_NE(k, std::string::npos) << a << "\n" << t;
        da = k + a.size();
    }
    std::ifstream in(file, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(rtf.find("\\pict"), std::string::npos);
}

} // namespace
