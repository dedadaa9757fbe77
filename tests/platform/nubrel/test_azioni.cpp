// Load-condition codes of the general data: every code the preparation and
// the results address by position must find its own condition, under static
// and dynamic analyses alike, and carry its own name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nubrel/Datigen.h"

using namespace nubrel;

namespace {

TDatiGen Sismico(TTipoAnalisi analisi, uint8_t verticale, int32_t deltaT)
{
    TDatiGen d;
    auto& s = d.StrutturaDatiGenerali;
    s.Codici.Normativa = vantor::TNormativa::DM2018;
    s.Codici.TipoAnalisiOriz = analisi;
    s.Sito.ZonaSismica = 2;
    s.Sito.ComponenteVerticale = verticale;
    s.Materiali.DeltaTElevazione = deltaT;
    s.Azioni.NumAzioniUtente = 2;
    return d;
}

} // namespace

TEST(AzioniFisse, CodicePosizioneNome)
{
    struct Caso { int codice, posizione; const char* nome; };
    // G1, G2, Q, ΔT, torsion X, torsion Y, seismic X, Y, Z, then the user
    // conditions.
    const std::vector<Caso> completo = {
        {1, 1, "Carichi permanenti"},     {14, 2, "Permanenti non strutturali"},
        {2, 3, "Carichi variabili"},      {3, 4, "Delta termico"},
        {7, 5, "Torsione Accidentale X"}, {8, 6, "Torsione Accidentale Y"},
        {4, 7, "Sisma X"},                {5, 8, "Sisma Y"},
        {6, 9, "Sisma Z"},                {9, 10, ""},
    };
    for (TTipoAnalisi analisi : {TTipoAnalisi::Statica, TTipoAnalisi::Dinamica}) {
        const TDatiGen d = Sismico(analisi, 1, 15);
        const auto nomi = d.GetNomiAzioni(0);
        ASSERT_EQ(d.GetNumAzioniFisse(0), 9);
        ASSERT_EQ(nomi.size(), 10u);
        for (const auto& c : completo) {
            SCOPED_TRACE(::testing::Message() << "analisi " << static_cast<int>(analisi) << " codice " << c.codice);
            EXPECT_EQ(d.getPosAzione(c.codice), c.posizione);
            EXPECT_EQ(getDescrTipoAzione(c.codice), c.nome);
            if (c.codice != 9) {
                EXPECT_EQ(nomi[static_cast<std::size_t>(c.posizione)], c.nome);
            }
        }
        EXPECT_EQ(d.GetAzioniValide().size(), 11u); // two user conditions, last
    }
    // Without a temperature change or vertical component their codes are
    // absent and the others close up; the torsion codes stay.
    const TDatiGen d = Sismico(TTipoAnalisi::Statica, 0, 0);
    const std::vector<std::pair<int, int>> ridotto = {{1, 1}, {14, 2}, {2, 3}, {3, 0}, {7, 4}, {8, 5}, {4, 6}, {5, 7}, {6, 0}, {9, 8}};
    for (const auto& [codice, pos] : ridotto)
        EXPECT_EQ(d.getPosAzione(codice), pos) << codice;
    EXPECT_EQ(getDescrTipoAzione(10), "");
}
