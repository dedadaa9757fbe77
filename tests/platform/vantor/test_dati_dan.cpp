// The national-annex (DAN) factor type: the default type against the
// Italian code's tables, the names the window shows, the range check and
// the stream of the model's section.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/vantor/Editortipologiedandialog.h"
#include "platform/vantor/Errori.h"

using namespace vantor;

TEST(DatiDAN, PredefinitiDalleTabelleDellaNorma)
{
    // Typed from the tables, not from the code:
    // soil parameters (NTC 2018 Tab. 6.2.II): M1 1.0 on tan φ', c', cu, γ;
    //   M2 1.25, 1.25, 1.4, 1.0;
    // spread foundations (D.M. 2008 Tab. 6.4.I): bearing capacity R1 1.0,
    //   R2 1.8, R3 2.3; sliding R1 1.0, R2 1.1, R3 1.1;
    // bored piles (D.M. 2008 Tab. 6.4.II): base, shaft in compression,
    //   total, shaft in tension: R1 1.0 each; R2 1.7, 1.45, 1.6, 1.6;
    //   R3 1.35, 1.15, 1.30, 1.25 (NTC 2018 Tab. 6.4.II keeps R3 only);
    //   R4 of the Eurocode, absent from the Italian code, repeats R3.
    const float atteso[9][4] = {{1.0f, 1.0f, 1.0f, 1.0f},   {1.25f, 1.25f, 1.4f, 1.0f}, {1.0f, 1.0f, 0, 0},
                                {1.8f, 1.1f, 0, 0},         {2.3f, 1.1f, 0, 0},         {1.0f, 1.0f, 1.0f, 1.0f},
                                {1.7f, 1.45f, 1.6f, 1.6f},  {1.35f, 1.15f, 1.3f, 1.25f}, {1.35f, 1.15f, 1.3f, 1.25f}};
    const TDatiDAN d = DatiDANPredefiniti();
    EXPECT_FALSE(d.SoloApproccio2);
    for (int g = 0; g < 9; ++g)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(d.Gruppi[static_cast<std::size_t>(g)][static_cast<std::size_t>(v)], atteso[g][v]) << g + 1 << " " << v + 1;
    EXPECT_EQ(ControllaDatiDAN(d), "");
    TEditorTipologieDANDialog e;
    EXPECT_EQ(e.getTipoDefault(), d);
}

TEST(DatiDAN, NomiDeiGruppiEDeiCoefficienti)
{
    struct Caso { int gruppo, fattore; const char* gruppoNome; const char* fattoreNome; int usati; };
    const Caso casi[] = {
        {1, 1, "Terreno M1", "tan φ'", 4},  {2, 3, "Terreno M2", "cu", 4}, {2, 4, "Terreno M2", "γ", 4},
        {3, 1, "Fondazioni superficiali R1", "Capacità portante", 2}, {5, 2, "Fondazioni superficiali R3", "Scorrimento", 2},
        {6, 1, "Pali R1", "Base", 4}, {8, 2, "Pali R3", "Laterale in compressione", 4}, {9, 4, "Pali R4", "Laterale in trazione", 4},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(NomeGruppoDAN(c.gruppo), c.gruppoNome);
        EXPECT_EQ(NomeFattoreDAN(c.gruppo, c.fattore), c.fattoreNome);
        EXPECT_EQ(NumFattoriGruppoDAN(c.gruppo), c.usati);
    }
    EXPECT_THROW(NomeGruppoDAN(10), ERangeError);
    EXPECT_THROW(NomeFattoreDAN(4, 3), ERangeError);
    EXPECT_THROW(NumFattoriGruppoDAN(0), ERangeError);
}

TEST(DatiDAN, FattoriFuoriCampoRifiutati)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso { std::size_t g, v; float x; const char* messaggio; };
    const Caso casi[] = {
        {0, 0, 1.0f, ""},
        {6, 3, 10.0f, ""},
        {3, 2, -5.0f, ""}, // an unused place may hold anything finite
        {1, 2, 0.99f, "Il coefficiente \"cu\" del gruppo \"Terreno M2\" deve essere compreso tra 1.00 e 10.00"},
        {7, 0, 10.01f, "Il coefficiente \"Base\" del gruppo \"Pali R3\" deve essere compreso tra 1.00 e 10.00"},
        {2, 1, nan, "Il coefficiente \"Scorrimento\" del gruppo \"Fondazioni superficiali R1\" deve essere compreso tra 1.00 e 10.00"},
        {4, 3, nan, "Il gruppo \"Fondazioni superficiali R3\" contiene un valore non numerico"},
    };
    for (const auto& c : casi) {
        TDatiDAN d = DatiDANPredefiniti();
        d.Gruppi[c.g][c.v] = c.x;
        EXPECT_EQ(ControllaDatiDAN(d), c.messaggio) << c.g << " " << c.v;
        TEditorTipologieDANDialog e;
        if (*c.messaggio) {
            EXPECT_THROW(e.setTipoDefault(d), EMovra);
            EXPECT_EQ(e.getTipoDefault(), DatiDANPredefiniti());
        } else {
            e.setTipoDefault(d);
            EXPECT_EQ(ControllaDatiDAN(e.getTipoDefault()), "");
        }
    }
}

TEST(DatiDAN, FlussoDellaSezione)
{
    TDatiDAN d = DatiDANPredefiniti();
    d.SoloApproccio2 = true;
    d.Gruppi[8][3] = 2.5f;
    TEditorTipologieDANDialog e;
    e.setTipoDefault(d);
    TFlussoMemoria f;
    e.salvaStream(f);
    ASSERT_EQ(f.Dati().size(), 4u + 1u + 144u);
    f.Posiziona(0);
    TEditorTipologieDANDialog letto;
    letto.leggeStream(f);
    EXPECT_EQ(letto, e);
    EXPECT_TRUE(f.Fine());

    // A short stream raises the damage error and keeps the type.
    TFlussoMemoria corto(std::vector<uint8_t>(f.Dati().begin(), f.Dati().end() - 1));
    TEditorTipologieDANDialog x;
    EXPECT_THROW(x.leggeStream(corto), EFileDanneggiato);
    EXPECT_EQ(x.getTipoDefault(), DatiDANPredefiniti());
}
