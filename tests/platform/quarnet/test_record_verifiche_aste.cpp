#include <gtest/gtest.h>

#include "platform/quarnet/Delmor_variabili.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/quarnet/Qorva_tipi.h"

using namespace quarnet;

TEST(RecordVerificheAste, DimensioniFisse)
{
    struct {
        const char* nome;
        std::size_t dim, atteso;
    } casi[] = {
        {"TPontar_Input", TPontar_Input::Dimensione, 89592},
        {"TPontar_Output", TPontar_Output::Dimensione, 2924},
        {"TGEN_fsRangeRECORD_Pontar", TGEN_fsRangeRECORD_Pontar::Dimensione, 144},
        {"TQORVA_SectEl", TQORVA_SectEl::Dimensione, 33},
        {"TQORVA_DatiGEN", TQORVA_DatiGEN::Dimensione, 131},
        {"WdT_MatWood", WdT_MatWood::Dimensione, 184},
        {"TQORVA_ListaSez", TQORVA_ListaSez::Dimensione, 260},
        {"TQORVA_DEF", TQORVA_DEF::Dimensione, 217},
        {"TQORVA_Result_Verifiche", TQORVA_Result_Verifiche::Dimensione, 1608},
        {"TGEN_fsRangeRECORD", TGEN_fsRangeRECORD::Dimensione, 240},
        {"TGRUFO", TGRUFO::Dimensione, 206924},
        {"TGRUFO_RisSez", TGRUFO_RisSez::Dimensione, 404},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.dim, c.atteso) << c.nome;
}

TEST(RecordVerificheAste, StreamUscitaAcciaio)
{
    TPontar_Output out;
    out.SetNumVerificheFallite(3);
    out.Set<float>(TPontar_Output::OffRapportoResistenza, 0.75f);
    vantor::TFlussoMemoria s;
    Salva_Stream_OutPut(s, out);
    EXPECT_EQ(s.Dimensione(), static_cast<int64_t>(DimensioneStreamOutPut));
    // The failure count is the last word of the record.
    int32_t ultimo;
    std::memcpy(&ultimo, s.Dati().data() + 2920, 4);
    EXPECT_EQ(ultimo, 3);
    TPontar_Output letto;
    s.Posiziona(0);
    Apri_Stream_OutPut(s, letto);
    EXPECT_EQ(letto, out);
    EXPECT_FALSE(letto.Superata());
    EXPECT_FLOAT_EQ(letto.RapportoResistenza(), 0.75f);
}

TEST(RecordVerificheAste, EsitoLegno)
{
    struct {
        bool completata;
        int32_t esito;
        bool superata;
    } casi[] = {{true, 0, true}, {true, 1, true}, {true, 2, false}, {false, 0, false}, {true, -5, true}};
    for (const auto& c : casi) {
        TQORVA_Result_Verifiche r;
        r.SetCompletata(c.completata);
        r.SetEsito(c.esito);
        EXPECT_EQ(r.Superata(), c.superata) << c.completata << " " << c.esito;
    }
}

TEST(RecordVerificheAste, GeometriaEAzioniSuDisco)
{
    TQORVA_Geometria g;
    g.Parte1.Set<double>(0, 3.5);
    g.Sez.resize(2);
    g.Sez[1].Set<uint8_t>(32, 7);
    vantor::TFlussoMemoria s;
    g.Scrivi(s);
    EXPECT_EQ(s.Dimensione(), 17 + 2 * 33);
    TQORVA_Azioni a;
    a.StatiSez.resize(2);
    a.Scrivi(s, g.NumSez());
    EXPECT_EQ(s.Dimensione(), 17 + 66 + 2150 + 2 * 2200 + 72900 + 4);
    s.Posiziona(0);
    TQORVA_Geometria g2;
    g2.Leggi(s);
    EXPECT_EQ(g2, g);
    TQORVA_Azioni a2;
    a2.Leggi(s, g2.NumSez());
    EXPECT_EQ(a2.StatiSez.size(), 2u);
    EXPECT_EQ(s.Rimanenti(), 0);
}

TEST(RecordVerificheAste, GeometriaTroncataRifiutata)
{
    TQORVA_Geometria g;
    g.Sez.resize(3);
    vantor::TFlussoMemoria s;
    g.Scrivi(s);
    s.Dati().resize(s.Dati().size() - 10);
    s.Posiziona(0);
    TQORVA_Geometria g2;
    EXPECT_THROW(g2.Leggi(s), vantor::EFileDanneggiato);
}

TEST(RecordVerificheAste, AzioniConNumeroSezioniErratoRifiutate)
{
    TQORVA_Azioni a;
    a.StatiSez.resize(1);
    vantor::TFlussoMemoria s;
    EXPECT_THROW(a.Scrivi(s, 2), vantor::ERangeError);
}

TEST(RecordVerificheAste, CelleIntervalloReport)
{
    TGEN_fsRangeRECORD_Pontar r;
    r.SetCella(11, {2.0f, -1.0f, 4});
    const auto c = r.Cella(11);
    EXPECT_FLOAT_EQ(c.Max, 2.0f);
    EXPECT_FLOAT_EQ(c.Min, -1.0f);
    EXPECT_EQ(c.Num, 4);
    EXPECT_EQ(r.Get<int32_t>(11 * 12 + 8), 4);
    EXPECT_THROW(r.Cella(12), vantor::ERangeError);
}
