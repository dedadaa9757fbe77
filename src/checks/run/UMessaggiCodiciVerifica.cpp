/*
 * Turns the outcome codes of the checks into lines of the run's log. Each writer that takes a code
 * drops zero and negative ones, fetches the text from the check that sets the code or from the
 * table here, and hands it on in the caller's colour, mostly through one helper that skips empty
 * texts. The raft functions at the end start from a whole record instead: they walk its soil
 * blocks for warning codes and send each one through the soil writer. Nothing is kept between
 * calls.
 */
#include "checks/run/UMessaggiCodiciVerifica.h"

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/floors/UCalcSolaioTraveCont.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/steel/UVerificaIsolatore.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificheMuratura.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "platform/quarnet/Delmor_bclass.h"

namespace checks {

namespace {

// The position in the table is the code, so a text must keep its place: code 5 gives the combined
// bending message. Empty entries hold the place of codes without a text.
constexpr const char* TestiMuraturaArmata[] = {
    "Verifica OK",
    "Attenzione: l'area di armatura necessaria è maggiore di quella prescritta delle norme",
    "",
    "",
    "",
    "Attenzione: la verifica a pressoflessione ha avuto esito negativo",
    "",
    "",
    "",
    "",
    " ",
};

// One message when the text says something: a code beyond a table, or a
// code whose text is empty, writes no empty line under the title.
void Scrivi(TGiornaleVerifiche& g, const std::string& testo, vantor::TColor colore)
{
    if (!testo.empty())
        g.VisualizzaErrore(testo, colore);
}

// N comes from the array itself, so the bound follows the table when entries are added. With the
// 11 entries above, codes 10 and below down to 0 read the table, while 11 or -1 give "". The
// result is never null.
template <std::size_t N>
const char* Voce(const char* const (&t)[N], int codice)
{
    return codice >= 0 && static_cast<std::size_t>(codice) < N ? t[codice] : "";
}

// Narrows a code for the text functions that take a byte. What does not fit becomes 255 instead of
// wrapping: a plain cast would turn 256 into 0, the code of a passed check.
uint8_t Byte(int codice) { return codice < 0 || codice > 255 ? 255 : static_cast<uint8_t>(codice); }

} // namespace

// The floor module's own texts, as its result pages print them.
std::string TestoErroreSolaioPendrel(int codice) { return pendrel::MessaggioVerificaSolaio(codice); }
const char* TestoErroreMuraturaArmata(int codice) { return Voce(TestiMuraturaArmata, codice); }

void VisualizzaErroreCAfond(TGiornaleVerifiche& g, int codice, int tipo, vantor::TColor colore)
{
    if (codice <= 0)
        return;
    // The text starts empty, so a code the lookup leaves without words writes nothing.
    std::string t;
    // An approach other than 1 or 2 is passed as 0, no approach: 3 becomes 0.
    IdentificaErroreGeotecnico(Byte(codice), static_cast<uint8_t>(tipo == 1 || tipo == 2 ? tipo : 0), t);
    Scrivi(g, t, colore);
}

void VisualizzaErroreCANodo2008(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice <= 0)
        return;
    std::string t;
    DescrizioneErroreNodo(Byte(codice), t);
    Scrivi(g, t, colore);
}

void VisualizzaErroreCAser(TGiornaleVerifiche&, int, vantor::TColor) {}

void VisualizzaErroreMe(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    // The code goes in whole here, not narrowed by Byte.
    if (codice > 0)
        Scrivi(g, quarnet::Pontar_StringaErr(codice), colore);
}

void VisualizzaErroreCAsc(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice <= 0)
        return;
    // A code the composite check does not name still says that it failed.
    const std::string t = TestoEsitoColonnaComposta(codice);
    // Calls the log directly because the text can no longer be empty: if the check has no words
    // for code 42, the line reads "Codice di verifica 42".
    g.VisualizzaErrore(t.empty() ? "Codice di verifica " + std::to_string(codice) : t, colore);
}

// Both timber writers below end at this same text function, so a change to its texts shows in
// both.
std::string TestoErroreVerificaLegno(int codice) { return TestoEsitoMembraturaLegno(codice); }

void VisualizzaErroreLe(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice > 0)
        Scrivi(g, TestoErroreVerificaLegno(codice), colore);
}

void VisualizzaErroreLe2(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice > 0)
        Scrivi(g, TestoEsitoMembraturaLegno(codice), colore);
}

void VisualizzaErroreIsolatore(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice > 0)
        Scrivi(g, TestoEsitoVerificaIsolatore(codice), colore);
}

void VisualizzaErroreSol_Stc(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice > 0)
        Scrivi(g, checkdata::TCalcSolaioTraveCont::IdentificaErrore(Byte(codice)), colore);
}

void VisualizzaErroreSol_Pendrel(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice >= 1)
        Scrivi(g, TestoErroreSolaioPendrel(codice), colore);
}

void VisualizzaErroreTamponamento(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    if (codice <= 0)
        return;
    std::string t;
    TestoEsitoVerificaTamponamento(Byte(codice), t);
    Scrivi(g, t, colore);
}

void VisualizzaErrorePli(TGiornaleVerifiche& g, int codice, double coeffSicCedimenti, double eSuDBicchiere,
                         vantor::TColor colore)
{
    // The two factors only reach the text; whether a message is written depends on the code and on
    // that text being non-empty.
    if (codice > 0)
        Scrivi(g, IdentificaErrorePlinto(Byte(codice), coeffSicCedimenti, eSuDBicchiere), colore);
}

namespace {

// A masonry code through the text of its rule set; a pier code of the run's
// own (a pier without length or material) still says why.
void ScriviErroreMuratura(TGiornaleVerifiche& g, int codice, vantor::TColor colore,
                          void (*testo)(uint8_t, std::string&))
{
    if (codice <= 0)
        return;
    std::string t;
    // The rule set's own text wins; the pier text is asked for only when this one comes back
    // empty. If both are empty, nothing is logged.
    testo(Byte(codice), t);
    if (t.empty())
        t = TestoCodiceMaschioMuratura(Byte(codice));
    Scrivi(g, t, colore);
}

} // namespace

void VisualizzaErroreMur3274(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    ScriviErroreMuratura(g, codice, colore, TestoEsitoMuratura3274);
}

void VisualizzaErroreMur87(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    ScriviErroreMuratura(g, codice, colore, TestoEsitoMuratura87);
}

void VisualizzaErroreMurNTC(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    ScriviErroreMuratura(g, codice, colore, TestoEsitoMuraturaNTC);
}

void VisualizzaErroreMurArm(TGiornaleVerifiche& g, int codice, vantor::TColor colore)
{
    // Code 0 has a text in the table, "Verifica OK", but this test keeps it out of the log.
    if (codice >= 1)
        Scrivi(g, TestoErroreMuraturaArmata(codice), colore);
}

// Takes no code and tests nothing: each call adds the same failure line, so the caller must
// already know that the arch failed.
void VisualizzaErroriArco(TGiornaleVerifiche& g) { g.VisualizzaErrore("Non verificato", ColoreGiornaleErrore); }

namespace {

// The raft's soil blocks and, in each, its cases in their order with the
// approach each is of (A1+M1, A1+M1 short term, A2+M2, A2+M2 short term).
constexpr std::size_t BlocchiTerrenoPlatea[] = {checkdata::TPLatea::PortFondSlu, checkdata::TPLatea::PortFondSlc,
                                                checkdata::TPLatea::PortFondSld};
constexpr int ApproccioCasoPlatea[4] = {1, 1, 2, 2};

// Calls fn(code, approach) for each non-zero warning of the cases marked as run, block by block
// and then case by case. Both functions below use it, so the test for warnings and their printing
// cannot disagree.
template <class Fn>
void PerAvvisoPlatea(const std::vector<uint8_t>& r, Fn&& fn)
{
    // The size is tested first, since the material byte and the block offsets are read without
    // further bounds checks. An empty record or a raft of another material yields no warnings.
    if (r.size() != checkdata::TPLatea::Dimensione || r[checkdata::TPLatea::Mater] != checkdata::MatCA)
        return;
    using P = checkdata::TPLateaPortFondAx;
    for (std::size_t blocco : BlocchiTerrenoPlatea) {
        // The view wants a writable pointer, hence the cast; the record is const for the caller,
        // so nothing may be written through b.
        const P b(const_cast<uint8_t*>(r.data()) + blocco);
        for (int i = 0; i < 4; ++i)
            if (b.EseguitoEntry(i))
                if (const uint8_t w = b.B(P::Off(i) + P::OffCodeWarn))
                    fn(w, ApproccioCasoPlatea[i]);
    }
}

} // namespace

bool EsistonoSegnalazioniPlatea(const std::vector<uint8_t>& record)
{
    bool c = false;
    PerAvvisoPlatea(record, [&](uint8_t, int) { c = true; });
    return c;
}

void VisualizzaSegnalazioniPlatea(const std::vector<uint8_t>& record, bool verificata, TGiornaleVerifiche& g)
{
    // Tested before the title, so that a raft without warnings does not get a lone "VERIFICATA"
    // line.
    if (!EsistonoSegnalazioniPlatea(record))
        return;
    if (verificata)
        g.VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
    // The approach becomes the soil writer's type: a warning in the third case (i = 2) is written
    // with approach 2.
    PerAvvisoPlatea(record,
                    [&](uint8_t w, int approccio) { VisualizzaErroreCAfond(g, w, approccio, ColoreGiornaleAvviso); });
}

} // namespace checks
