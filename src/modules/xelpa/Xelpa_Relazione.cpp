/*
 * Builds the report of a checked panel twice over from the same sources: as plain lines in
 * RigheRelazioneXlam and as an RTF document in ScriviRelazioneXlam. Both take the layup from
 * RigheStrati, the verdict from CdUscita and the summaries from RigheRiepilogo, in the same order,
 * so a change to the content of one has to be made in the other. The document writer keeps its
 * alignment, character size and tab stops as shared state, which is why they are set before the
 * paragraphs they apply to.
 */
#include "modules/xelpa/Xelpa_Relazione.h"

#include <cstdio>
#include <exception>

#include "modules/xelpa/Xelpa_Calcolo.h"
#include "modules/xelpa/Xelpa_Verifiche.h"
#include "modules/xelpa/Xelpa_utils.h"
#include "platform/vantor/Rtfdoc.h"

namespace xelpa {

namespace {

std::string Fmt2Rel(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// k_mod of an outcome's governing combination; -1 when it has none (the
// deflection and stability outcomes, or a combination the panel lacks).
double KModRiepilogo(const TXelpa_Verifiche& v, const TRiepilogoVerifica& r)
{
    // Relies on the order of the enum, where stability and deflection come last. Combination
    // numbers start at 1, so 0 and the unset -1 both give no k_mod.
    if (!r.effettuata || r.tipo >= TVS_Stabilita || r.id_comb < 1 || r.id_comb > v.NumCombinazioni())
        return -1;
    // A k_mod that cannot be worked out must not stop the whole report, so it counts as missing.
    try {
        return v.KMod(r.id_comb);
    } catch (const std::exception&) {
        return -1;
    }
}

std::vector<std::string> RigheStrati(const TXelpa_Verifiche& v)
{
    std::vector<std::string> r;
    for (std::size_t k = 0; k < v.Laminato.lamine.size(); ++k) {
        const auto& l = v.Laminato.lamine[k];
        // The tab in the text lines up the values; ScriviRelazioneXlam sets a stop before printing
        // these lines and removes it afterwards.
        r.push_back("Strato " + std::to_string(k + 1) + "\t: spessore " + Fmt2Rel(l.spessore) + " mm, orditura " +
                    Fmt2Rel(l.orditura) + "°");
    }
    r.push_back("Spessore totale\t: " + Fmt2Rel(TXelpa_Calcolo::CalcolaSpessoreSezione(v.Laminato)) + " mm");
    return r;
}

} // namespace

std::vector<std::string> RigheRiepilogo(const TXelpa_Verifiche& v, const TRiepilogoVerifica& r)
{
    auto righe = RigheRiepilogoVerifica(r, KModRiepilogo(v, r));
    // A stability outcome says which buckling-length factor it took.
    if (r.effettuata && v.RiepilogoStabilita(&r))
        for (auto& s : v.RigheBetaSbandamento())
            righe.push_back(std::move(s));
    return righe;
}

std::vector<std::string> RigheRelazioneXlam(const TXelpa_Verifiche& v)
{
    std::vector<std::string> r{"Pannello " + v.NomeElem, "Verifiche del pannello in legno a strati incrociati"};
    for (auto& s : RigheStrati(v))
        r.push_back(std::move(s));
    std::vector<std::string> esito;
    // The call also fills the lines of the verdict, so it comes before they are copied.
    const bool ok = v.CdUscita(esito);
    r.insert(r.end(), esito.begin(), esito.end());
    if (ok)
        r.push_back("VERIFICHE SODDISFATTE.");
    for (const auto* x : v.Riepiloghi())
        for (auto& s : RigheRiepilogo(v, *x))
            r.push_back(std::move(s));
    return r;
}

bool ScriviRelazioneXlam(const TXelpa_Verifiche& v, const std::filesystem::path& file)
{
    // Checked before the document is opened, so a refused report leaves an existing file
    // untouched.
    if (!v.VerificaEs)
        return false;
    using namespace vantor;
    if (!Rtf_OpenDoc(file.string(), "", "", 1.5f, 1.0f, 2.5f, 2.0f, true, false, 0, 0, 0, 1, std::string(13, ' '),
                     false, false))
        return false;
    // The document is closed also when a write fails.
    struct TChiudi {
        // Runs on each way out from here on, exceptions included. It is declared after the open
        // succeeded, so a failed open closes nothing.
        ~TChiudi() { Rtf_CloseDoc(false, false, nullptr, true); }
    } chiudi;
    StampaAlign = 2;
    StampaCharSize = 14;
    StampaGenCr3(Rtf_B1 + "Pannello " + v.NomeElem + Rtf_B0, clNone, 1, true, true, true, true);
    StampaCharSize = 11;
    StampaGenCr3(Rtf_I1 + "Verifiche del pannello in legno a strati incrociati" + Rtf_I0);
    StampaGenCr3("");
    StampaAlign = 3;
    Rtf_AggiungiTab(6, 0);
    for (const auto& s : RigheStrati(v))
        StampaGenCr3(s);
    Rtf_CancellaTab();
    StampaGenCr3("");
    std::vector<std::string> esito;
    const bool ok = v.CdUscita(esito);
    // Lines that begin with "Verifica di " are set in italics, and the others stand out in bold.
    for (const auto& s : esito)
        StampaGenCr3(s.rfind("Verifica di ", 0) == 0 ? Rtf_I1 + s + Rtf_I0 : Rtf_B1 + Rtf_S1 + s + Rtf_S0 + Rtf_B0);
    if (ok)
        StampaGenCr3(Rtf_B1 + std::string("VERIFICHE SODDISFATTE.") + Rtf_B0);
    StampaGenCr3("");
    for (const auto* x : v.Riepiloghi()) {
        const auto righe = RigheRiepilogo(v, *x);
        StampaAlign = 2;
        StampaGenCr3(Rtf_S1 + righe[0] + Rtf_S0);
        // An outcome that was not run gets its heading and one line, with a fallback text if the
        // summary holds no second line, and skips the tab stop set below.
        if (!x->effettuata) {
            StampaGenCr3(righe.size() > 1 ? righe[1] : "Verifica " + x->nome + " non effettuata");
            StampaGenCr3("");
            continue;
        }
        StampaGenCr3(Rtf_B1 + righe[1] + Rtf_B0);
        StampaGenCr3("");
        StampaAlign = 3;
        Rtf_AggiungiTab(10, 3);
        for (std::size_t k = 2; k < righe.size(); ++k)
            StampaGenCr3(righe[k] + Rtf_B0);
        StampaGenCr3("");
        // Removed after each outcome, since the next one adds its own stop.
        Rtf_CancellaTab();
    }
    return true;
}

} // namespace xelpa
