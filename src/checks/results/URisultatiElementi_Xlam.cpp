/*
 * Turns the stored outcome of an Xlam panel check into a tree of display rows, for a wall or for a
 * slab. The two entry points at the end refuse elements of another material, collect the
 * descriptive data and hand the panel record to RisultatiXlam, which builds the groups and asks
 * XlamRigaVerifica for one row per check. Values the record cannot validly hold raise EMovra
 * instead of being displayed. The result under construction is a local object, so an exception
 * leaves the caller no partial tree.
 */
#include "checks/results/URisultatiElementi_Xlam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// The utilisation the panel check leaves when a check ran without any case
// (no node with a demand of its kind): shown as "-", never as a number.
constexpr float XlamNessunCaso = -1e10f;

std::string XlamFmt(const char* formato, double v)
{
    // snprintf cuts text that does not fit in the 48 bytes and still terminates it, so a huge
    // value loses trailing digits instead of overrunning the buffer.
    char b[48];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

// The name is stored with its length in the first byte and the characters after it: 3, 'A', 'B',
// 'C' gives "ABC". The length is clamped to the room left in the array, so a bad length byte
// cannot read past it. A length of zero falls back to the standard name.
std::string XlamNomeRecord(const checkdata::TRiepilogoVerifica& r, const char* standard)
{
    const std::size_t n = std::min<std::size_t>(r.nome[0], sizeof r.nome - 1);
    std::string s(reinterpret_cast<const char*>(r.nome + 1), n);
    return s.empty() ? std::string(standard) : s;
}

// An unknown code gives null, and the caller then just omits the descriptive row.
const char* XlamTipoVerifica(uint8_t t)
{
    switch (t) {
    case 0: return "Tenso-flessione";
    case 1: return "Presso-flessione";
    case 2: return "Flessione semplice";
    case 3: return "Taglio e torsione nel piano";
    case 4: return "Taglio fuori piano";
    case 5: return "Rolling shear";
    case 6: return "Stabilità";
    case 7: return "Deformabilità";
    default: return nullptr;
    }
}

// Here null has a stricter meaning than in XlamTipoVerifica: the caller treats an unknown term
// code as a damaged record, because the stress and strength rows cannot be labelled without it.
const char* XlamTipoTermine(uint8_t t)
{
    switch (t) {
    case 0: return "compressione";
    case 1: return "trazione";
    case 2: return "flessione";
    default: return nullptr;
    }
}

// A block the run never wrote this way: an Italian error naming the check.
[[noreturn]] void XlamDanneggiato(const std::string& verifica, const std::string& cosa)
{
    throw vantor::EMovra("Risultato della verifica Xlam danneggiato (" + verifica + ": " + cosa +
                         "): eseguire di nuovo le verifiche");
}

// One check's row with its case below it.
void XlamRigaVerifica(TRisultatiElemento& r, int gruppo, const checkdata::TRiepilogoVerifica& v, const char* standard)
{
    const std::string nome = XlamNomeRecord(v, standard);
    // Copies first: the record is packed.
    const uint8_t eff = v.effettuata.v;
    const float u = v.coefficiente_globale;
    const int32_t nodo = v.id_nodo, comb = v.id_comb, nTermini = v.sfruttamento_length;
    const uint8_t tipo = v.tipo;
    if (eff > 1)
        XlamDanneggiato(nome, "indicatore di verifica eseguita non valido");
    // The exit comes before the other fields are validated, so whatever they hold in a check that
    // was not performed raises no error.
    if (!eff) {
        r.Aggiungi(gruppo, nome, "Non eseguita", -1,
                   "La verifica non è stata eseguita per questo elemento (nessuna sollecitazione del suo tipo).");
        return;
    }
    // This must precede the comparison with XlamNessunCaso: a NaN compares false there and would
    // go on to be judged and printed as a utilisation.
    if (!std::isfinite(u))
        XlamDanneggiato(nome, "sfruttamento non numerico");
    // This count bounds the loop that reads the raw term bytes at the end of the function, so it
    // has to be checked before any term is touched.
    if (nTermini < 0 || nTermini > 3)
        XlamDanneggiato(nome, "numero di termini dello sfruttamento non valido");
    if (u <= XlamNessunCaso) {
        r.Aggiungi(gruppo, nome, "-", 0, "Nessun nodo con sollecitazioni di questo tipo: verifica soddisfatta.");
        return;
    }
    const bool ok = checkdata::TXlam::TestVerifica(true, u);
    // The returned index serves both as the parent of the detail rows and as the position in
    // Righe. Two decimals can hide a small excess: 1.004 reads "1.00" here, while the detail row
    // below shows "1.004".
    const int riga = r.Aggiungi(gruppo, nome, XlamFmt("%.2f", u), ok ? 0 : 1,
                                std::string("Sfruttamento del caso più gravoso: verifica ") +
                                    (ok ? "soddisfatta" : "NON soddisfatta") + " (limite 1.00).");
    // A failed check opens on its case: where and under which combination.
    r.Righe[static_cast<std::size_t>(riga)].Espansa = !ok;
    r.Aggiungi(riga, "Sfruttamento", XlamFmt("%.3f", u), ok ? 0 : 1);
    // The safety factor the panel module prints, 1 / utilisation; a
    // utilisation of 0 (nothing acting) has no finite one.
    r.Aggiungi(riga, "Fattore di sicurezza", u > 0 ? "fs = " + XlamFmt("%.2f", 1.0 / u) : std::string("fs illimitato"),
               ok ? 0 : 1);
    // Negative node or combination numbers mean there is none to show; 0 is displayed as a real
    // number.
    r.Aggiungi(riga, "Nodo", nodo >= 0 ? std::to_string(nodo) : std::string("-"));
    r.Aggiungi(riga, "Combinazione", comb >= 0 ? std::to_string(comb) : std::string("-"));
    if (const char* t = XlamTipoVerifica(tipo))
        r.Aggiungi(riga, "Tipo di verifica", t);
    for (int k = 0; k < nTermini; ++k) {
        // Each term takes 9 bytes: stress as a float at 0, strength as a float at 4, type code at
        // 8. For k = 1 these are offsets 9, 13 and 17. The floats are therefore not aligned, hence
        // memcpy instead of a cast pointer.
        float s = 0, f = 0;
        std::memcpy(&s, v.sfruttamento + 9 * k, 4);
        std::memcpy(&f, v.sfruttamento + 9 * k + 4, 4);
        const uint8_t tt = v.sfruttamento[9 * k + 8];
        const char* nt = XlamTipoTermine(tt);
        if (!nt || !std::isfinite(s) || !std::isfinite(f))
            XlamDanneggiato(nome, "termine dello sfruttamento non valido");
        r.Aggiungi(riga, std::string("Tensione di ") + nt + " [N/mm²]", XlamFmt("%.3f", s));
        r.Aggiungi(riga, std::string("Resistenza di ") + nt + " [N/mm²]", XlamFmt("%.3f", f));
    }
}

} // namespace

TRisultatiElemento RisultatiXlam(const checkdata::TXlam& x, bool parete, uint8_t esito, const std::string& titolo,
                                 const std::vector<std::pair<std::string, std::string>>& dati)
{
    TRisultatiElemento r;
    r.Titolo = titolo;
    const int d = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(d)].Espansa = true;
    for (const auto& [c, v] : dati)
        r.Aggiungi(d, c, v);
    // The comparison relies on EV_KO being the highest valid outcome value; a new outcome added
    // above it would be rejected here.
    if (esito > checkdata::EV_KO)
        throw vantor::EMovra("Risultato della verifica Xlam danneggiato (esito sconosciuto): eseguire di nuovo le verifiche");
    // An unverified element shows only its data and this outcome; the check records in x are not
    // read at all.
    if (esito == checkdata::EV_None) {
        r.Aggiungi(-1, "Esito", "Non verificato", -1,
                   "L'elemento non è stato verificato: eseguire le verifiche (il risultato può essere di una "
                   "versione precedente).");
        return r;
    }
    struct TGruppoXlam {
        const char* nome;
        std::vector<std::pair<const checkdata::TRiepilogoVerifica*, const char*>> voci;
    };
    // The entries point into x, so the table is valid only while x lives, which covers this call.
    // The texts beside them are the fallback names for records that carry none.
    const std::vector<TGruppoXlam> gruppi = {
        {"Tensioni normali", {{&x.RVx, "Tensioni Normali X"}, {&x.RVy, "Tensioni Normali Y"}}},
        {"Taglio",
         {{&x.RV_T[0], "Taglio Torsione XY"}, {&x.RV_T[1], "Taglio XZ"}, {&x.RV_T[2], "Taglio YZ"}}},
        {"Rolling shear", {{&x.RV_R[0], "Rolling XZ"}, {&x.RV_R[1], "Rolling YZ"}}},
        {"Stabilità", {{&x.RV_StabX, "Stabilità X"}, {&x.RV_StabY, "Stabilità Y"}}},
        {"Deformabilità",
         {{&x.RV_D[0], "Deformabilità Istantanea"}, {&x.RV_D[1], "Deformabilità Finale Netta"},
          {&x.RV_D[2], "Deformabilità Finale"}}},
    };
    // Becomes true once a single check in any group has been performed, and the final outcome
    // depends on it.
    bool alcuna = false;
    for (const auto& g : gruppi) {
        bool eseguita = false;
        for (const auto& [v, n] : g.voci)
            eseguita = eseguita || v->effettuata.v != 0;
        // A wall has no deflection check: the group is left out unless the
        // record has one.
        if (parete && !eseguita && std::strcmp(g.nome, "Deformabilità") == 0)
            continue;
        alcuna = alcuna || eseguita;
        const int gr = r.Aggiungi(-1, g.nome);
        r.Righe[static_cast<std::size_t>(gr)].Espansa = true;
        for (const auto& [v, n] : g.voci)
            XlamRigaVerifica(r, gr, *v, n);
        // Called after the loop, when the rows of the group already exist.
        EsitoGruppoDaiFigli(r, gr);
    }
    // The outcome is the record's; a record that says "passed" with no
    // check performed is not shown as passed.
    const bool ok = esito != checkdata::EV_KO && alcuna && x.EsitoVerifiche();
    // With outcome values above EV_KO and EV_None already handled, a pass needs three agreeing
    // conditions: an outcome other than EV_KO, at least one performed check, and EsitoVerifiche on
    // the panel record.
    r.Aggiungi(-1, "Esito", ok ? "Verificato" : "Non verificato", ok ? 0 : 1,
               alcuna ? std::string() : "Nessuna verifica del pannello eseguita.");
    return r;
}

TRisultatiElemento RisultatiPareteXlam(const checkdata::TParete& p)
{
    if (p.Mater != checkdata::MatLegno)
        throw vantor::EMovra("La parete non è in legno a pannelli Xlam.");
    // The length is rounded to whole centimetres, so 249.6 reads "250", while the thickness keeps
    // two decimals.
    const float luce = p.Luce, spess = p.Spess;
    return RisultatiXlam(p.Xlam, true, p.EsitoVerifica, "Parete Xlam",
                         {{"Piano", std::to_string(p.Piano)},
                          {"Estremi", std::to_string(p.Ni) + " - " + std::to_string(p.Nf)},
                          {"Luce [cm]", std::to_string(std::lround(luce))},
                          {"Spessore [cm]", XlamFmt("%.2f", spess)}});
}

// Passing false for parete keeps the deflection group in the tree even when none of its checks
// ran; its rows then read "Non eseguita".
TRisultatiElemento RisultatiPlateaXlam(const TPlateaRisultati& p)
{
    using P = checkdata::TPLatea;
    if (!p.Record)
        throw vantor::EMovra("Nessuna piastra da mostrare.");
    const auto& rec = *p.Record;
    if (rec.Get<uint8_t>(P::Mater) != checkdata::MatLegno)
        throw vantor::EMovra("La piastra non è in legno a pannelli Xlam.");
    return RisultatiXlam(rec.LeggiXlam(), false, rec.Get<uint8_t>(P::EsitoVerifica), "Piastra Xlam",
                         {{"Piano", std::to_string(rec.Get<uint8_t>(P::Piano))},
                          {"Piastra", std::to_string(rec.Get<int32_t>(P::NumPla))}});
}

} // namespace checks
