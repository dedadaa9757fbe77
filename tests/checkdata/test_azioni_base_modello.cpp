// Base actions of the member checks read from the example model: factors
// and ψ against NTC 2018 tables 2.5.I and 2.6.I, durations against table
// 4.4.II, worked by hand.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

std::unique_ptr<nubrel::TInputMovra> Modello(float altitudine)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = vantor::TNormativa::DM2018;
        d.Materiali.DeltaTElevazione = 15;
        d.Sito.Altitudine = altitudine;
        d.DestinazioniUso[1] = {2, 0.7f, 0.5f, 0.3f}; // offices
        d.Azioni.NumAzioniUtente = 4;
        const char* nomi[] = {"", "Neve", "Vento", "Tramezzi", "Archivio"};
        const uint8_t tipi[] = {0, 5, 4, 3, 2};
        const uint8_t durata[] = {0, 3, 4, 0, 1};
        for (int i = 1; i <= 4; ++i) {
            d.Azioni.Nomi[i] = nomi[i];
            d.Azioni.Tipi[i] = tipi[i];
            d.Azioni.DurataLegno[i] = durata[i];
        }
    });
    return m;
}

} // namespace

TEST(AzioniBaseModello, FattoriPsiEDurateDelleCondizioni)
{
    for (float quota : {200.0f, 1200.0f}) {
        auto m = Modello(quota);
        const auto kinds = m->DatiGenModello.GetAzioniValide();
        const auto v = PreparaAzioniBaseVerificaAsta(*m, 1, 1, {0});
        ASSERT_EQ(v.size(), kinds.size());
        int utente = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(i);
            const TAzioneBase& a = v[i];
            EXPECT_EQ(+a.Numero, int(i) + 1);
            struct Atteso { float f, p0, p1, p2; int durata; bool sismica; std::string nome; } e{};
            switch (kinds[i]) {
            case 1: e = {1.3f, 0, 0, 0, 0, false, ""}; break;   // γG1
            case 14: e = {1.5f, 0, 0, 0, 0, false, ""}; break;  // γG2
            case 2: e = {1.5f, 0.7f, 0.5f, 0.3f, 2, false, ""}; break; // offices, medium term
            case 3: e = {1.5f, 0.6f, 0.5f, 0.0f, 3, false, ""}; break; // temperature
            case 4: case 5: case 6: case 7: case 8: e = {1, 0, 0, 0, 4, true, ""}; break;
            case 9:
                switch (++utente) {
                case 1: e = quota > 1000 ? Atteso{1.5f, 0.7f, 0.5f, 0.2f, 3, false, "Neve"}
                                         : Atteso{1.5f, 0.5f, 0.2f, 0.0f, 3, false, "Neve"}; break;
                case 2: e = {1.5f, 0.6f, 0.2f, 0.0f, 4, false, "Vento"}; break;
                case 3: e = {1.5f, 0, 0, 0, 0, false, "Tramezzi"}; break; // user permanent: γG2
                default: e = {1.5f, 0.7f, 0.5f, 0.3f, 1, false, "Archivio"}; break;
                }
                EXPECT_EQ(a.Nome, e.nome);
                break;
            default: FAIL() << kinds[i];
            }
            EXPECT_FLOAT_EQ(a.FattoreCarico, e.f);
            EXPECT_FLOAT_EQ(a.Psi0, e.p0);
            EXPECT_FLOAT_EQ(a.Psi1, e.p1);
            EXPECT_FLOAT_EQ(a.Psi2, e.p2);
            EXPECT_EQ(+a.Durata, e.durata);
            EXPECT_EQ(a.Sismica, e.sismica);
            EXPECT_EQ(a.SismicaTipo4, kinds[i] == 4);
            EXPECT_FALSE(a.Nome.empty());
        }
        EXPECT_EQ(utente, 4);
    }
}

TEST(AzioniBaseModello, DurataUtenteFuoriCampoEPianoFuoriCampo)
{
    auto m = Modello(0);
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Azioni.DurataLegno[2] = 7; });
    try {
        PreparaAzioniBaseVerificaAsta(*m, 1, 1, {0});
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Routine Converti_TDurataAzioneUtente_In_TIMB_DutataAz: caso non previsto"),
                  std::string::npos);
    }
    EXPECT_THROW(PreparaAzioniBaseVerificaAsta(*m, -1, 1, {0}), vantor::ERangeError);
}
