// The limit-states chapter and the lists of checks per material and
// element, the damage-limit chapter, the calculation-code information and
// the responsibilities.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>
#include <cstring>
#include <fmt/format.h>

#include "modules/ovrum/UOvrumListe.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace v = vantor;

namespace ovrum {


namespace {


// Tells whether the client (committente true) or the designer made choice i. A missing
// responsibilities record, or an index past the end of the chosen list, counts as not chosen, so
// callers can pass fixed indices without checking sizes. The same index selects the row label in
// StampaCapResponsabilita, so the constants 6 and 13 used in the chapters depend on the order of
// Argomento and must move with it.
bool Voce(const TContestoStampa& c, std::size_t i, bool committente)
{
    if (c.resp == nullptr)
        return false;
    const auto& l = committente ? c.resp->Committente : c.resp->Progettista;
    return i < l.size() && l[i];
}

} // namespace

// Writes the limit-states introduction in two parts. With MetVer other than 0 the chapter takes
// the title for checks carried out and stops after the life-safety sentence; with MetVer 0 the
// serviceability sentence and its choice line follow.
void StampaCapStatiLimite(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const std::string B1 = v::Rtf_B1, B0 = v::Rtf_B0, S1 = v::Rtf_S1, S0 = v::Rtf_S0;
    InizioCapitoloGenerale(c, r.MetVer != 0 ? " Verifiche effettuate" : " Stati limite e prestazioni attese di esercizio");
    v::StampaGen(pre + "Le verifiche agli " + B1 + S1 + "stati limite di salvaguardia della vita" + B0 + S0 + ", scelte ");
    // Item 13 holds who chose the ultimate checks. The test for both must come first in the nested
    // conditional: if c13 were tried alone first, a joint choice would be credited to the client
    // only.
    const bool c13 = Voce(c, 13, true), p13 = Voce(c, 13, false);
    if (c13 || p13)
        v::StampaGen(pre + (c13 && p13 ? "dal Committente e dal Progettista" : c13 ? "dal Committente" : "dal Progettista"));
    v::StampaGenCr(pre + ", da effettuare riguardano:");
    RigaVuotaGenerale(pre);
    // The introduction sentence and its blank line are already out at this point, so this return
    // drops just the serviceability part.
    if (r.MetVer != 0)
        return;
    // StampaAlign belongs to the print library, not to this call. It is set here and not put back
    // on return, so printing that follows inherits it unless something else sets it.
    v::StampaAlign = 3;
    v::StampaGen(pre + "In riferimento alle verifiche agli " + B1 + S1 + "stati limite di esercizio" + B0 + S0 +
                 " effettuate, si riportano i valori ");
    v::StampaGenCr(pre + "limite delle relative grandezze.");
    // Item 6 is the choice of the serviceability limits. StampaCapStatoLimiteDanno reads the same
    // item for the damage limit, so one tick drives the wording in both chapters.
    const bool c6 = Voce(c, 6, true), p6 = Voce(c, 6, false);
    if (c6 || p6)
        v::StampaGenCr(pre + (c6 && p6 ? "La scelta è stata effettuata dal Committente e dal Progettista."
                              : c6   ? "La scelta è stata effettuata dal Committente."
                                     : "La scelta è stata effettuata dal Progettista."));
    RigaVuotaGenerale(pre);
}

// ---------------------------------------------------------------------------
// Lists of checks

namespace liste {
using namespace report;
namespace {

// Reads the flag of one cell of the summary, addressed by family, limit state and kind of check.
// The three values index the table directly, so a marker such as the -1 in the steel and timber
// lists must be filtered out before the call.
bool Eseguita(const TOvrum& r, TFamigliaRiepilogo f, TStatoLimiteRiepilogo s, TVerificaRiepilogo k)
{
    return r.SL.Verifiche[f][s][k].Eseguita;
}

// One item of a list: made when the run filled its cell, or the second
// kind's where the run keeps the same check under either (a raft's and a
// plinth's bending are kept as bending with axial force).
struct TVoceVerifica {
    // A string rather than a literal pointer because the label can be composed at run time, as the
    // pile bearing item in Scrivi does with its factor.
    std::string nome;
    TFamigliaRiepilogo f;
    TStatoLimiteRiepilogo s;
    TVerificaRiepilogo k;
    // Items written with four values get k2 equal to k, and the second lookup then repeats the
    // first. The default reads k, so k2 has to stay declared after it: members are initialised in
    // declaration order.
    TVerificaRiepilogo k2 = k;
};
bool Eseguita(const TOvrum& r, const TVoceVerifica& x)
{
    return Eseguita(r, x.f, x.s, x.k) || Eseguita(r, x.f, x.s, x.k2);
}

struct TBloccoTipo {
    // Tested against Elementi before anything of the block is printed, so a block for an element
    // the structure lacks leaves neither heading nor blank lines.
    int elemento;  // index of TOvrum::Elementi
    const char* nome;
    std::vector<TVoceVerifica> voci;
};

// The families whose records could not be read when the summary was made
// say so under their list, once per text: an empty list there is no
// check passed or not needed, and nothing in it is a figure.
void NotaRecord(const TContestoStampa& c, std::initializer_list<std::string> testi)
{
    const std::string pre = PrefissoFontGenerale(*c.r);
    // Texts already printed in this call. TabellaSLE passes the texts of two families, which are
    // equal when both arguments name the same family; the second is then skipped.
    std::vector<std::string> scritti;
    for (const auto& t : testi) {
        if (t.empty() || std::find(scritti.begin(), scritti.end(), t) != scritti.end())
            continue;
        scritti.push_back(t);
        std::string frase = t + ".";
        // The text is known not to be empty here, since empty ones were skipped above. The cast to
        // unsigned char is needed because toupper is undefined for negative values, which accented
        // bytes give where char is signed.
        frase[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(frase[0])));
        v::StampaGenCr(pre + frase);
    }
}
void NotaRecord(const TContestoStampa& c, const std::vector<TVoceVerifica>& voci)
{
    for (const auto& x : voci)
        NotaRecord(c, {c.r->SL.TestoStatoRecord(x.f)});
}

// Prints one headed list per element present: bold name, blank line, the names of the checks made,
// any note on the records, blank line. The heading appears even when no check of the block ran, so
// that a note about unread records has something to stand under.
void Blocchi(const TContestoStampa& c, const std::vector<TBloccoTipo>& blocchi, int chiusuraUltimo = 2)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    for (std::size_t b = 0; b < blocchi.size(); ++b) {
        const auto& bl = blocchi[b];
        if (!r.Elementi[static_cast<std::size_t>(bl.elemento)])
            continue;
        v::StampaGenCr(pre + v::Rtf_B1 + bl.nome);
        RigaVuotaGenerale(pre);
        for (const auto& x : bl.voci)
            if (Eseguita(r, x))
                v::StampaGenCr(pre + x.nome);
        NotaRecord(c, bl.voci);
        RigaVuotaGenerale(pre);
        // The second closing blank line depends on the position in the vector, not on what was
        // printed. If the last block was skipped for a missing element, the loop has already moved
        // on and the list ends with a single blank line.
        if (b + 1 == blocchi.size() && chiusuraUltimo == 2)
            RigaVuotaGenerale(pre);
    }
}

// The form without element headings, for lists whose title already names the element. It does not
// look at Elementi, so the caller must do so first. The two closing blank lines come out even when
// no check was made.
void Piatto(const TContestoStampa& c, const std::vector<TVoceVerifica>& voci)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    for (const auto& x : voci)
        if (Eseguita(r, x))
            v::StampaGenCr(pre + x.nome);
    NotaRecord(c, voci);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

// The serviceability table of one family: its three combinations.
void TabellaSLE(const TContestoStampa& c, TFamigliaRiepilogo f, TFamigliaRiepilogo f2)
{
    const TOvrum& r = *c.r;
    std::array<bool, 9> e{};
    const TStatoLimiteRiepilogo comb[3] = {SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm};
    const TVerificaRiepilogo kind[3] = {VR_TensEser, VR_Deform, VR_Fess};
    // Ticks are grouped by combination, then by check: index 3 * g + k. Deformation under the
    // frequent combination is 3 * 1 + 1 = 4, and cracking under the quasi-permanent one is 3 * 2 +
    // 2 = 8. A tick is set when either family has the check.
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 3; ++k)
            e[static_cast<std::size_t>(3 * g + k)] = Eseguita(r, f, comb[k], kind[g]) || Eseguita(r, f2, comb[k], kind[g]);
    // The limits the report keeps for the family (the plinths on piles
    // share the direct plinths' row); "-" where it keeps none.
    const auto& lim = r.LimitiSLE[static_cast<std::size_t>(f)];
    // Zero and negative limits both become a dash, so a limit that was not set is not shown as a
    // figure of 0.
    auto cifra = [](float v, int decimali) { return v > 0 ? FormatoF(v, decimali) : std::string("-"); };
    std::array<std::string, 12> val;
    // The values are grouped the other way round from the ticks: by quantity first, then by
    // combination. The deflection limit of the frequent combination is val[6 + 1] = val[7]. The
    // three entries of lim are taken in the order of comb, so that order has to agree with the
    // stored limits.
    for (std::size_t k = 0; k < 3; ++k) {
        val[k] = cifra(lim[k].fck, 2);
        val[3 + k] = cifra(lim[k].fyk, 2);
        val[6 + k] = cifra(lim[k].freccia, 3);
        val[9 + k] = cifra(lim[k].fessura, 2);
    }
    StampaTabellaSLEGenerale(c, e, val);
    NotaRecord(c, {r.SL.TestoStatoRecord(f), r.SL.TestoStatoRecord(f2)});
}
// With the family given twice, the either-or test reduces to one lookup and NotaRecord drops the
// repeated text, so the table reads as that of a single family.
void TabellaSLE(const TContestoStampa& c, TFamigliaRiepilogo f) { TabellaSLE(c, f, f); }

// The serviceability counterpart of Blocchi: each entry pairs an element index with a heading and
// the family whose table goes under it. Absent elements are skipped whole, and the extra closing
// blank line again hangs on the last entry being printed.
void BlocchiSLE(const TContestoStampa& c, const std::vector<std::pair<int, std::pair<const char*, TFamigliaRiepilogo>>>& b)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (!r.Elementi[static_cast<std::size_t>(b[i].first)])
            continue;
        v::StampaGenCr(pre + v::Rtf_B1 + b[i].second.first);
        RigaVuotaGenerale(pre);
        TabellaSLE(c, b[i].second.second);
        RigaVuotaGenerale(pre);
        if (i + 1 == b.size())
            RigaVuotaGenerale(pre);
    }
}

// The third Integer of entry e of a range block says the check ran.
template <std::size_t N>
bool VoceIntervallo(const TBlocco<N>& b, int e)
{
    // Entries are 12 bytes long and the wanted integer starts 8 bytes in. Entry 9 is therefore
    // read at 9 * 12 + 8 = 116 and needs a block of at least 120 bytes; an entry that does not fit
    // counts as not run.
    const std::size_t o = static_cast<std::size_t>(e) * 12 + 8;
    if (o + 4 > N)
        return false;
    int32_t x = 0;
    // Copied rather than read through a cast pointer, because the block is raw bytes with no
    // promise of alignment for an int32_t. The bytes are taken in the machine's own order.
    std::memcpy(&x, b.B.data() + o, 4);
    return x > 0;
}

} // namespace

// Prints the one list that codice selects. The material and element tests come before the title in
// each case, so a list that does not apply leaves no trace in the report; an unlisted code prints
// nothing either.
void Scrivi(const TContestoStampa& c, int codice, bool danno)
{
    const TOvrum& r = *c.r;
    const auto& E = r.Elementi;
    const auto& cm = r.CarMat;
    const std::string pre = PrefissoFontGenerale(r);
    // The concrete lists need the material and at least one of the four elements they can show.
    // Without the second half, a building with concrete only in its floors or foundations would
    // get a title with no block below it.
    const bool ca = cm.UsatoCls && (E[ER_Travi] || E[ER_Pilastri] || E[ER_Pareti] || E[ER_Platee]);
    // State shared by the lists that exist in both a life-safety and a damage form. The
    // serviceability lists name their own combinations and do not use it.
    const auto SV = danno ? SR_SLD : SR_SLV;
    switch (codice) {
    case 20: {
        if (!ca) return;
        StampaTitoloParagrafoGenerale(c, pre + (danno ? "- Elementi in c.a. - Verifiche SLD" : "- Elementi in c.a. - Verifiche SLV"));
        std::vector<TBloccoTipo> b;
        if (!danno)
            b = {{ER_Travi, "Travi", {{"Flessione Composta", FR_TraveCA, SV, VR_FlessComp}, {"Taglio", FR_TraveCA, SV, VR_Taglio},
                                      {"Torsione", FR_TraveCA, SV, VR_Torsione}, {"Taglio-Torsione", FR_TraveCA, SV, VR_TaglioTorsione}}},
                 {ER_Pilastri, "Pilastri", {{"Flessione Composta", FR_PilastroCA, SV, VR_FlessComp},
                                            {"Flessioni Composte Rette", FR_PilastroCA, SV, VR_FlessRett},
                                            {"Taglio", FR_PilastroCA, SV, VR_Taglio}, {"Torsione", FR_PilastroCA, SV, VR_Torsione},
                                            {"Taglio-Torsione", FR_PilastroCA, SV, VR_TaglioTorsione}}},
                 {ER_Pareti, "Pareti", {{"Flessione Composta", FR_PareteCA, SV, VR_FlessComp}, {"Taglio", FR_PareteCA, SV, VR_Taglio},
                                        {"Resistenza a compressione", FR_PareteCA, SV, VR_PrexFlex}}},
                 {ER_Platee, "Platee", {{"Flessione", FR_Platea, SV, VR_FlessRett, VR_FlessComp}, {"Taglio", FR_Platea, SV, VR_Taglio}}}};
        else
            b = {{ER_Travi, "Travi", {{"Flessione Composta", FR_TraveCA, SV, VR_FlessComp}, {"Taglio", FR_TraveCA, SV, VR_Taglio}}},
                 {ER_Pilastri, "Pilastri", {{"Flessione Composta", FR_PilastroCA, SV, VR_FlessComp},
                                            {"Flessioni Composte Rette", FR_PilastroCA, SV, VR_FlessRett},
                                            {"Taglio", FR_PilastroCA, SV, VR_Taglio}}},
                 {ER_Pareti, "Pareti", {{"Flessione Composta", FR_PareteCA, SV, VR_FlessComp}, {"Taglio", FR_PareteCA, SV, VR_Taglio}}},
                 {ER_Platee, "Platee", {{"Flessione", FR_Platea, SV, VR_PrexFlex, VR_FlessComp}, {"Taglio", FR_Platea, SV, VR_Taglio}}}};
        // Presence was tested for the group as a whole above; Blocchi repeats the test for each
        // element, so a structure with beams but no walls gets no wall heading.
        Blocchi(c, b);
        return;
    }
    case 21:
        if (!ca) return;
        StampaTitoloParagrafoGenerale(c, pre + "- Elementi in c.a. - Verifiche SLE");
        BlocchiSLE(c, {{ER_Travi, {"Travi", FR_TraveCA}}, {ER_Pilastri, {"Pilastri", FR_PilastroCA}},
                       {ER_Pareti, {"Pareti", FR_PareteCA}}, {ER_Platee, {"Platee", FR_Platea}}});
        return;
    case 23:
    case 25: {
        const bool acciaio = codice == 23;
        // Steel and timber share this code, so the material test has to follow the code. Only
        // beams and columns have lists here.
        if (!(acciaio ? cm.UsatoAccCarp : cm.UsatoLegno) || !(E[ER_Travi] || E[ER_Pilastri]))
            return;
        StampaTitoloParagrafoGenerale(c, pre + (acciaio ? "- Elementi in acciaio -" : "- Elementi in legno -"));
        // The items of the report window's check lists, the entry of the
        // range block an imported archive of kind "kdq" brings for each, and
        // the cell of the verification summary this program's check run
        // fills for it (state, kind; none where the run keeps no such
        // check: a timber beam's stability is its lateral-torsional
        // buckling, a column's its buckling).
        struct TVoceLista {
            std::string nome;
            // Position in the imported range block, used for a "kdq" archive; s and k below
            // address the summary cell used in the other case. The two must describe the same
            // check as nome, or the list would differ by where the data came from.
            int voce;
            TStatoLimiteRiepilogo s;
            int k;  // -1: no cell
        };
        // Printing order of the four groups: the ultimate state first, then the three
        // serviceability combinations. Both the steel and the timber tables below are laid out in
        // this order, so changing it means reordering their rows.
        const TStatoLimiteRiepilogo stati[4] = {SR_SLV, SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm};
        std::vector<TVoceLista> travi, pilastri;
        if (acciaio) {
            static const std::pair<const char*, int> t[12] = {
                {"Resistenza SLV", 9}, {"Deformabilità SLV", 10}, {"Stabilità SLV", 11},
                {"Resistenza SLE - Caratteristica", 0}, {"Deformabilità SLE - Caratteristica", 1},
                {"Stabilità SLE - Caratteristica", 2}, {"Resistenza SLE - Frequente", 3},
                {"Deformabilità SLE - Frequente", 4}, {"Stabilità SLE - Frequente", 5},
                {"Resistenza SLE - Quasi Permanente", 6}, {"Deformabilità SLE - Quasi Permanente", 7},
                {"Stabilità SLE - Quasi Permanente", 8}};
            const int tipi[3] = {VR_FlessComp, VR_Deform, VR_StabEl};
            // The table runs in groups of three, so i / 3 gives the state and i % 3 the kind. For
            // i = 7 the name is "Deformabilità SLE - Frequente" with entry 4, and the cell is
            // stati[2] = SR_SLEFreq with tipi[1] = VR_Deform.
            for (int i = 0; i < 12; ++i)
                travi.push_back({t[i].first, t[i].second, stati[i / 3], tipi[i % 3]});
            // Columns take a subset of the beam items: the three ultimate ones at 0 to 2, and the
            // resistance item of each serviceability combination at 3, 6 and 9. These are
            // positions in travi, not entries of the range block.
            for (int i : {0, 1, 2, 3, 6, 9}) pilastri.push_back(travi[static_cast<std::size_t>(i)]);
        } else {
            static const char* const gruppi[4] = {"SLV", "Caratteristica", "Frequente", "Quasi Permanente"};
            static const char* const nomi[5] = {"Resistenza normale - ", "Resistenza tangenziale - ", "Deformabilità - ",
                                                "Euleriana - ", "Svergolamento - "};
            // Rows follow gruppi and columns follow nomi, while the block stores deformation last
            // in its group and the ultimate group after the others. Hence "Deformabilità -
            // Frequente", row 2 and column 2, is entry 9, and the first row starts at 15.
            static const int voci[4][5] = {{15, 16, 19, 17, 18}, {0, 1, 4, 2, 3}, {5, 6, 9, 7, 8}, {10, 11, 14, 12, 13}};
            // Beams and columns share labels and block entries but differ in where VR_StabEl goes:
            // under "Svergolamento - " for beams and under "Euleriana - " for columns. The other
            // stability label gets -1, so it can be listed from a "kdq" block but not from the
            // summary.
            const int tipiTrave[5] = {VR_FlessComp, VR_Taglio, VR_Deform, -1, VR_StabEl};
            const int tipiPilastro[5] = {VR_FlessComp, VR_Taglio, VR_Deform, VR_StabEl, -1};
            for (int g = 0; g < 4; ++g)
                for (int k = 0; k < 5; ++k) {
                    const std::string nome = std::string(nomi[k]) + gruppi[g];
                    travi.push_back({nome, voci[g][k], stati[g], tipiTrave[k]});
                    pilastri.push_back({nome, voci[g][k], stati[g], tipiPilastro[k]});
                }
        }
        const bool kdq = r.extArch == "kdq";
        const bool perTravi[2] = {true, false};
        for (bool t : perTravi) {
            if (!E[t ? ER_Travi : ER_Pilastri])
                continue;
            const TFamigliaRiepilogo f = acciaio ? (t ? FR_TraveME : FR_PilastroME) : (t ? FR_TraveLE : FR_PilastroLE);
            v::StampaGenCr(pre + v::Rtf_B1 + (t ? "Travi" : "Pilastri"));
            RigaVuotaGenerale(pre);
            for (const auto& x : t ? travi : pilastri) {
                // For a "kdq" archive the range block alone decides and the summary is not
                // consulted. Otherwise the k >= 0 test must stay ahead of Eseguita, since it keeps
                // the -1 marker from being used as an index.
                const bool fatta = kdq ? (acciaio ? VoceIntervallo(r.VerAcciaio, x.voce) : VoceIntervallo(r.VerLegno, x.voce))
                                       : x.k >= 0 && Eseguita(r, f, x.s, static_cast<TVerificaRiepilogo>(x.k));
                if (fatta)
                    v::StampaGenCr(pre + x.nome);
            }
            NotaRecord(c, {r.SL.TestoStatoRecord(f)});
            RigaVuotaGenerale(pre);
            // Columns come second, so the section's extra closing blank line is tied to them. A
            // structure with beams alone ends with one blank line.
            if (!t)
                RigaVuotaGenerale(pre);
        }
        return;
    }
    case 27:
        if (!cm.UsatoMur || !E[ER_Pareti]) return;
        if (!danno) {
            StampaTitoloParagrafoGenerale(c, pre + "- Elementi in muratura - Verifiche SLV");
            // A "gvz" archive gets its own item names over partly the same cells: VR_ComprLat is
            // listed as "Carichi Verticali" here and as "Compressione Laterale" below. Shear
            // differs in the cell too, VR_Taglio against VR_TaglioScorr, so the two lists can't be
            // merged by renaming items.
            if (r.extArch == "gvz")
                Piatto(c, {{"Fuori Piano", FR_PareteMur, SV, VR_FuoriPiano}, {"Carichi Verticali", FR_PareteMur, SV, VR_ComprLat},
                           {"Eccentricità", FR_PareteMur, SV, VR_StabEl}, {"PressoFlessione", FR_PareteMur, SV, VR_PrexFlex},
                           {"Taglio", FR_PareteMur, SV, VR_Taglio}});
            else
                Piatto(c, {{"Compressione Laterale", FR_PareteMur, SV, VR_ComprLat},
                           {"Presso-Flessione", FR_PareteMur, SV, VR_PrexFlex},
                           {"Taglio Scorrimento", FR_PareteMur, SV, VR_TaglioScorr}});
        } else {
            StampaTitoloParagrafoGenerale(c, pre + "- Elementi in muratura - Verifiche SLD");
            Piatto(c, {{"Presso-Flessione", FR_PareteMur, SV, VR_PrexFlex}, {"Taglio Scorrimento", FR_PareteMur, SV, VR_TaglioScorr}});
        }
        return;
    case 29:
        if (!cm.UsatoMur || !E[ER_Pareti]) return;
        StampaTitoloParagrafoGenerale(c, pre + (danno ? "- Elementi in muratura armata - Verifiche SLD"
                                                      : "- Elementi in muratura armata - Verifiche SLV"));
        Piatto(c, {{"PressoFlessione", FR_PareteMur_Arm, SV, VR_PrexFlex}, {"Taglio", FR_PareteMur_Arm, SV, VR_Taglio}});
        return;
    case 31: {
        if (!cm.UsatoCls || !E[ER_Solai]) return;
        StampaTitoloParagrafoGenerale(c, pre + "- Solai a trave continua - Verifiche SLV");
        struct TTipoSolaio {
            // Serves twice: it is compared with the value in Solaio to see whether the kind is in
            // use, and it is the slot of the floors' summary. It is not the position in the table,
            // which only sets the printing order.
            int codice;
            const char* nome;
            std::vector<std::pair<const char*, int>> voci;
        };
        static const TTipoSolaio tipi[11] = {
            {9, "BALCONE C.A.", {{"Presso-Tenso-Flessione", 0}, {"Taglio", 1}}},
            {2, "SOLAIO IN LAMIERA GRECATA COLLABORANTE",
             {{"Fase 1 - Resistenza", 2}, {"Fase 2 - Flessione", 0}, {"Fase 2 - Taglio", 1}, {"Fase 2 - Punzonamento", 3}}},
            {5, "SOLAIO IN LAMIERA GRECATA NON COLLABORANTE", {{"Resistenza", 2}, {"Deformabilità", 8}}},
            {1, "SOLAIO IN LATERO-CEMENTO", {{"Flessione Composta", 0}, {"Taglio", 1}}},
            {4, "SOLAIO IN LATERO-CEMENTO CON TRALICCIO", {{"Flessione Composta", 0}, {"Taglio", 1}}},
            {0, "SOLAIO IN PLASTBAU METAL", {{"Flessione Composta", 0}, {"Taglio", 1}}},
            {6, "SOLAIO IN PREDALLE", {{"Fase 2 - Resistenza", 2}, {"Fase 2 - Taglio", 1}, {"Fase 2 - Punzonamento", 3}}},
            {7, "SOLAIO IN PREDALLE DOPPIO", {{"Fase 2 - Resistenza", 2}, {"Fase 2 - Taglio", 1}, {"Fase 2 - Punzonamento", 3}}},
            {11, "SOLAIO IN PUTRELLE E TAVELLONI", {{"Resistenza", 2}, {"Deformabilità", 8}}},
            {8, "SOLAIO A SECCO", {{"Resistenza", 2}, {"Deformabilità", 8}}},
            {10, "SOLAIO CON TRAVI IN LEGNO E TAVOLATO",
             {{"Resistenza Normale", 4}, {"Resistenza Tangenziale", 5}, {"Instabilità", 6}, {"Svergolamento", 7}, {"Deformabilità", 8}}}};
        // The floors' summary keeps one cell per slot and state: a check of
        // the slot counts as made when its state's cell was filled.
        bool vuotaInCoda = true;
        for (std::size_t i = 0; i < 11; ++i) {
            // Position i must hold that kind's own code for it to be listed. The balcony, for
            // example, is first in the table and needs Solaio[0] equal to 9; its result is then
            // read from slot 9, not slot 0.
            if (r.Solaio[i] != tipi[i].codice)
                continue;
            v::StampaGenCr(pre + tipi[i].nome);
            const bool fatto = r.SL.Solai[static_cast<std::size_t>(tipi[i].codice)][SR_SLV].Eseguita;
            if (fatto)
                for (const auto& x : tipi[i].voci)
                    v::StampaGenCr(pre + x.first);
            // A kind is followed by a blank line unless it is the last of the table. The flag
            // remembers that case so that the composite floor below can add the missing separator;
            // with no kind printed it keeps its initial true, and no second blank line is added
            // under the title.
            vuotaInCoda = i + 1 < 11;
            if (vuotaInCoda)
                RigaVuotaGenerale(pre);
        }
        // Timber-concrete floors have no tick among the kinds: they are
        // listed whenever their slot holds the floor module's cells, with
        // the checks those cells hold (the summary table's rows), so that
        // a composite floor's checks are never left out; with the records
        // unread, the name alone over the note, as the other kinds.
        const auto vociLegnoCls = VociApplicateSolaio(r, SlotSolaioLegnoCls);
        // True when the records could not be read but the slot still counts some outcomes. The
        // floor is then known to exist while its checks can't be named, so its heading is printed
        // without items and the note below explains why.
        const bool legnoClsSenzaRecord = !r.SL.TestoStatoRecordSolai().empty() &&
                                         r.SL.EsitiSolai[static_cast<std::size_t>(SlotSolaioLegnoCls)].Totale() > 0;
        if (!vociLegnoCls.empty() || legnoClsSenzaRecord) {
            if (!vuotaInCoda)
                RigaVuotaGenerale(pre);
            v::StampaGenCr(pre + "SOLAIO COMPOSTO LEGNO-CALCESTRUZZO");
            if (!legnoClsSenzaRecord)
                for (const auto& x : vociLegnoCls)
                    v::StampaGenCr(pre + x);
        }
        NotaRecord(c, {r.SL.TestoStatoRecordSolai()});
        RigaVuotaGenerale(pre);
        RigaVuotaGenerale(pre);
        return;
    }
    case 32: {
        if (!cm.UsatoCls || !E[ER_Solai]) return;
        StampaTitoloParagrafoGenerale(c, pre + "- Solai a trave continua - Verifiche SLE");
        std::array<bool, 9> e{};
        const TStatoLimiteRiepilogo comb[3] = {SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm};
        // These slots are the codes of the kinds listed for code 31: balcony, latero-cement,
        // latero-cement with lattice, and plastbau metal. The other floor kinds do not take part
        // in this table.
        for (int slot : {9, 1, 4, 0})
            for (int k = 0; k < 3; ++k)
                if (r.SL.Solai[static_cast<std::size_t>(slot)][comb[k]].Eseguita)
                    for (int g = 0; g < 3; ++g)
                        e[static_cast<std::size_t>(3 * g + k)] = true;
        // Same layout as in TabellaSLE: four quantities, each over the rare, frequent and
        // quasi-permanent combinations. These come from single fields of the report rather than
        // from LimitiSLE, and are formatted as they stand, without the dash for a limit of zero.
        const std::array<std::string, 12> val = {
            FormatoF(r.SolaiRara_fck), FormatoF(r.SolaiFreq_fck), FormatoF(r.SolaiQPerm_fck),
            FormatoF(r.SolaiRara_fyk), FormatoF(r.SolaiFreq_fyk), FormatoF(r.SolaiQPerm_fyk),
            FormatoF(r.SolaiRara_frecciamax, 3), FormatoF(r.SolaiFreq_frecciamax, 3), FormatoF(r.SolaiQPerm_frecciamax, 3),
            FormatoF(r.SolaiRara_fessmax), FormatoF(r.SolaiFreq_fessmax), FormatoF(r.SolaiQPerm_fessmax)};
        StampaTabellaSLEGenerale(c, e, val);
        NotaRecord(c, {r.SL.TestoStatoRecordSolai()});
        RigaVuotaGenerale(pre);
        RigaVuotaGenerale(pre);
        return;
    }
    case 34:
        if (!cm.UsatoCls || !E[ER_Plinti]) return;
        StampaTitoloParagrafoGenerale(c, pre + (danno ? "- Plinti su pali - Verifiche SLD" : "- Plinti su pali - Verifiche SLV"));
        // Two titled lists under one code: pile caps first, direct footings after. Both look for
        // bending under VR_FlessRett or VR_FlessComp in the life-safety form and under
        // VR_FlessComp alone in the damage form. The bearing item belongs to the direct footings;
        // for foundations on piles it is listed under code 37.
        Piatto(c, {{"Flessione", FR_PlintiP, SV, danno ? VR_FlessComp : VR_FlessRett, VR_FlessComp},
                   {"Taglio", FR_PlintiP, SV, VR_Taglio}});
        StampaTitoloParagrafoGenerale(c, pre + (danno ? "- Plinti diretti - Verifiche SLD" : "- Plinti diretti - Verifiche SLV"));
        if (danno)
            Piatto(c, {{"Flessione", FR_PlintiD, SV, VR_FlessComp}, {"Taglio", FR_PlintiD, SV, VR_Taglio}});
        else
            Piatto(c, {{"Flessione", FR_PlintiD, SV, VR_FlessRett, VR_FlessComp}, {"Taglio", FR_PlintiD, SV, VR_Taglio},
                       {"Carico Limite", FR_PlintiD, SV, VR_CarLim}});
        return;
    case 35:
        if (!cm.UsatoCls || !E[ER_Plinti]) return;
        // The order of the two families in the next call matters: a tick is set by either, but the
        // limits are read from the first one's row.
        StampaTitoloParagrafoGenerale(c, pre + "- Plinti - Verifiche SLE");
        // Footings and pile caps under one table.
        TabellaSLE(c, FR_PlintiD, FR_PlintiP);
        RigaVuotaGenerale(pre);
        RigaVuotaGenerale(pre);
        return;
    case 37:
        if (!cm.UsatoCls || !E[ER_Pali]) return;
        StampaTitoloParagrafoGenerale(c, pre + (danno ? "- Pali di fondazione - Verifiche SLD"
                                                      : "- Pali di fondazione - Verifiche SLV"));
        if (danno)
            Piatto(c, {{"PressoFlessione", FR_Pali, SV, VR_PrexFlex}, {"Taglio", FR_Pali, SV, VR_Taglio}});
        else {
            // The bearing cell is the ratio to the factor the user asked
            // (1 = at the limit): the list names that factor beside it.
            const std::string fattore = c.r->SL.TestoCoeffPortanzaPali();
            // With an empty factor text the label is plain "Carico", which avoids printing empty
            // brackets. The first branch is made a std::string so that the item gets its name as a
            // string in both cases.
            Piatto(c, {{fattore.empty() ? std::string("Carico") : "Carico (" + fattore + ")", FR_Pali, SV, VR_CarLim},
                       {"Instabilità", FR_Pali, SV, VR_StabEl},
                       {"PressoFlessione", FR_Pali, SV, VR_PrexFlex}, {"Taglio", FR_Pali, SV, VR_Taglio}});
        }
        return;
    case 38:
        if (!cm.UsatoCls || !E[ER_Pali]) return;
        StampaTitoloParagrafoGenerale(c, pre + "- Pali di fondazione - Verifiche SLE");
        TabellaSLE(c, FR_Pali);
        RigaVuotaGenerale(pre);
        RigaVuotaGenerale(pre);
        return;
    default:
        return;
    }
}

} // namespace liste

// Entry point for the lists. The danno flag changes the output for codes 20, 27, 29, 34 and 37;
// the other codes print the same list with either value.
void StampaListaVerifiche(const TContestoStampa& c, int codice, bool danno)
{
    liste::Scrivi(c, codice, danno);
}

// ---------------------------------------------------------------------------
// Damage limit

void StampaCapStatoLimiteDanno(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const auto& d = r.SLD;
    // Without the damage check the whole chapter is left out, including the operational-limit
    // section at its end, whatever the class of use.
    if (!d.EseguiVerifica)
        return;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloCapitoloGenerale(c, " Verifica a Stato Limite di Danno");
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "La verifica a stato limite di danno viene effettuata utilizzando, su ");
    const bool c6 = Voce(c, 6, true), p6 = Voce(c, 6, false);
    if (c6 || p6)
        v::StampaGen(pre + (c6 && p6 ? "scelta del Committente e del Progettista, "
                            : c6   ? "scelta del Committente, "
                                   : "scelta del Progettista, "));
    // The case of the check is the drift-limit item the limit code selects.
    // Only the infills designed not to be damaged take the designer's own
    // figure; every other kind prints its code's limit, whatever an older
    // record kept beside it (the item's place differs between the codes).
    const auto voci = VociValoreLimiteSLD(r.normativa);
    // Looks the stored limit up among the items of the current code. A negative result means no
    // item matches; the limit is then treated as a code figure, and the operational section prints
    // no infill description.
    const int caso = IndiceValoreLimiteSLD(r.normativa, d.IndiceTamp);
    const bool digitato = caso >= 0 && voci[static_cast<std::size_t>(caso)].testo == TamponamentiSenzaDanni;
    // The designer's own figure is used for that one kind and only when it was typed; in the
    // remaining cases IndiceTamp itself supplies the number, as it holds the limit as text.
    std::string limite = digitato && !d.ValLim.empty() ? d.ValLim : d.IndiceTamp;
    // The figure may be typed with a decimal comma. In the default C locale std::stof would stop
    // at the comma of "4,5" after reading 4, and the full-length test further down would reject
    // the value. The printed sentence shows the point as well.
    std::replace(limite.begin(), limite.end(), ',', '.');
    if (digitato) {
        v::StampaGenCr(pre + "il valore limite per ogni impalcato pari al " + limite + " per mille.");
        v::StampaGenCr(pre + "Il numero dei tamponamenti usati è: " + std::to_string(d.NumTamp));
        v::StampaGenCr(pre + (d.NumTamp > 1 ? "Con le seguenti descrizioni:" : "Con la seguente descrizione:"));
        // The count is printed above as stored, while the loop is capped at MaxTamp so that the
        // name and description lists are not read beyond that number. A count of zero or less
        // prints no description.
        const int n = std::min(d.NumTamp, TSLD::MaxTamp);
        for (int i = 1; i <= n; ++i) {
            v::StampaGen(pre + v::Rtf_B1 + d.NomeTamp[static_cast<std::size_t>(i - 1)] + v::Rtf_B0 + ": ");
            v::StampaGenCr(pre + d.SLDDescr[static_cast<std::size_t>(i - 1)]);
        }
    } else {
        v::StampaGenCr(pre + "il valore limite per ogni impalcato pari al " + limite + " per mille.");
        v::StampaGen(pre + "La descrizione del tamponamento: ");
        v::StampaGenCr(pre + d.DescrValLim + ".");
    }
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    // The operational check is added from class index 2 upwards. It reuses the limit and the item
    // found for the damage check, so those must be settled before this point.
    if (r.indiceClasse >= 2) {
        StampaTitoloCapitoloGenerale(c, " Verifica a Stato Limite di Operatività");
        RigaVuotaGenerale(pre);
        const std::string testo = caso >= 0 && caso < static_cast<int>(voci.size()) ? voci[static_cast<std::size_t>(caso)].testo : "";
        v::StampaGenCr(pre + "Per edifici con " + testo + " il controllo viene fatto tramite la seguente relazione:");
        float lim = 0;
        try {
            std::size_t fine = 0;
            lim = std::stof(limite, &fine);
            // std::stof accepts a number followed by other characters, so "5x" would pass as 5.
            // Comparing the consumed length with the whole text turns that into an error, raised
            // as an exception so that it joins the path of text that is no number or is out of
            // range.
            if (fine != limite.size())
                throw std::invalid_argument("");
        } catch (const std::exception&) {
            // Reports the failure with the offending text through the platform's own exception
            // type. Being thrown from inside the handler, it leaves the function and is not caught
            // again here; the paragraphs above have already been printed by then.
            throw v::EMovra("Il valore limite dello spostamento \"" + limite + "\" non è un numero");
        }
        // The limit is stored per mille and the formula wants a plain ratio of the storey height:
        // 5 per mille becomes 5 / 1000 = 0.005. Four decimals keep tenths of a per mille visible.
        // The factor 2/3 is printed as part of the formula and is not multiplied in.
        v::StampaGenCr(pre + "dr < (2/3) • " + FormatoF(lim / 1000.0f, 4) + " h");
        RigaVuotaGenerale(pre);
        RigaVuotaGenerale(pre);
    }
}

// ---------------------------------------------------------------------------
// Calculation code and responsibilities

void StampaCapCodiciCalcolo(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const auto& i = r.InfoCodCalc;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Informazioni codici di calcolo");
    v::StampaGenCr(pre + "Nome del software\t: " + i.NomeSoftware);
    v::StampaGenCr(pre + "Versione del software\t: " + i.Vers);
    v::StampaGenCr(pre + "Produttore del software\t: " + i.Prod);
    v::StampaGenCr(pre + "Indirizzo del produttore\t: " + i.Indirizzo);
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "Descrizione\t\t: ");
    // The description entries are run together with spaces into the paragraph opened by the label,
    // so breaks between entries do not appear in the report.
    for (const auto& s : i.Descr)
        v::StampaGen(pre + s + " ");
    for (int k = 0; k < 3; ++k)
        RigaVuotaGenerale(pre);
}

void StampaCapResponsabilita(const TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const std::string font = NomeFontTabella(pre);
    InizioCapitoloGenerale(c, " Responsabilità e Competenze");
    v::StampaGen(pre + "Nel seguente quadro riepilogativo vengono riportate sinteticamente le responsabilità in merito alle ");
    v::StampaGenCr(pre + "scelte dei parametri definiti dalla normativa e riportate nella seguente relazione.");
    RigaVuotaGenerale(pre);
    // The column settings live outside this function and are shared with other tables, so all
    // three entries of widths, alignments and flags are set before Rtf_ApriTabella receives them.
    // Whatever an earlier table left there would otherwise shape this one.
    LarghezzeColonneGenerale[0] = 4500; LarghezzeColonneGenerale[1] = 1000; LarghezzeColonneGenerale[2] = 1000;
    AllineamentiColonneGenerale[0] = 3; AllineamentiColonneGenerale[1] = 1; AllineamentiColonneGenerale[2] = 1;
    ContrassegniColonneGenerale[0] = ContrassegniColonneGenerale[1] = ContrassegniColonneGenerale[2] = false;
    v::Rtf_ApriTabella(true, 1, 3, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, font, v::clNone, false, false);
    CelleTabellaGenerale[0] = "Argomento"; CelleTabellaGenerale[1] = "Committente"; CelleTabellaGenerale[2] = "Progettista";
    // The cell array is refilled before each row and handed over at once. The true argument here
    // and the false one in the loop set the heading row apart from the rows of the arguments.
    v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
    // Without a responsibilities record the table consists of its heading row. Rows follow NumArg
    // rather than the length of the lists: an argument with no label gets an empty cell, and Voce
    // gives no mark where its list is shorter.
    if (c.resp != nullptr)
        for (int i = 0; i < c.resp->NumArg; ++i) {
            const auto I = static_cast<std::size_t>(i);
            CelleTabellaGenerale[0] = I < c.resp->Argomento.size() ? c.resp->Argomento[I] : "";
            CelleTabellaGenerale[1] = Voce(c, I, true) ? "X" : "";
            CelleTabellaGenerale[2] = Voce(c, I, false) ? "X" : "";
            v::Rtf_RigaTabellaGen(CelleTabellaGenerale, false, v::clNone, false, false);
        }
    // The table is ended by the paragraphs that follow it.
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

} // namespace ovrum

namespace ovrum {

// ---------------------------------------------------------------------------
// Free-text chapters and annexes

namespace {

// A typed text as one justified paragraph under its title; nothing for an
// empty text box (a single empty entry).
void CapitoloTestoLibero(const TContestoStampa& c, const char* titolo, const std::vector<std::string>& righe)
{
    if (righe.size() < 2)
        return;
    const std::string pre = PrefissoFontGenerale(*c.r);
    InizioCapitoloGenerale(c, titolo);
    // The entries are joined with spaces into one paragraph, so a break between two entries
    // becomes a space in the report.
    for (const auto& s : righe)
        v::StampaGen(pre + s + " ");
    for (int k = 0; k < 3; ++k)
        RigaVuotaGenerale(pre);
}

} // namespace

void StampaCapTipoAnalisiGenerale(const TContestoStampa& c)
{
    // Imported data get the calculation-type chapter of their archive kind.
    const TOvrum& r = *c.r;
    // Data entered in the program use the typed text; imported data choose the chapter by archive
    // kind. An imported archive of another kind prints no chapter here.
    if (!r.Importato)
        CapitoloTestoLibero(c, " Tipo di Analisi", r.TipoAnalisi);
    else if (r.extArch == "mvq" || r.extArch == "zvt")
        StampaTipoCalcoloGenerale(c);
    else if (r.extArch == "gvz")
        StampaTipoCalcoloMuraturaGenerale(c);
}

void StampaCapCombinazioniAdottateGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    // Typed combinations apply to data that were not imported. The return keeps the archive tests
    // below for imported data, since extArch is what decides there.
    if (!r.Importato) {
        CapitoloTestoLibero(c, " Combinazioni di carico adottate", r.ConCarVal);
        return;
    }
    // This program's archives and the foundation program's carry the
    // combination tables; the masonry program's under a non-linear static
    // analysis has no ultimate combinations of its own to show.
    const bool nonLineare = static_cast<int>(r.TipoAnalisiOriz) == 2;
    // The order of the two tests matters: the second "gvz" branch is reached only when the
    // analysis is non-linear, and it prints the seismic combinations in place of the general ones.
    // Archives of other kinds print nothing.
    if (r.extArch == "mvq" || r.extArch == "zvt" || (r.extArch == "gvz" && !nonLineare))
        StampaCapCombinazioniGenerale(c);
    else if (r.extArch == "gvz")
        StampaCapCombinazioniSismaGenerale(c);
}

void StampaCapAllegatiGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const auto& a = r.Allegati;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloCapitoloGenerale(c, " Allegati");
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "Si allegano alla presente relazione i seguenti documenti:");
    RigaVuotaGenerale(pre);
    int n = 0;
    // Numbers are given as lines are printed, not by position in the list, so skipped annexes
    // leave no gaps: with positions 0 and 3 ticked the lines read 1) and 2). The counter is
    // captured by reference, and the user's own annexes carry on from it.
    auto riga = [&](const std::string& testo) {
        v::StampaGenCr(pre + v::Rtf_B1 + std::to_string(++n) + ") " + v::Rtf_B0 + testo);
    };
    // The stored count is capped at NumForniti, so a larger value can't lead the loop past the
    // supplied list.
    const int forniti = std::min(a.NumListaForn, TAllegati::NumForniti);
    for (int j = 0; j < forniti; ++j) {
        if (!a.TipoListaForn[static_cast<std::size_t>(j)])
            continue;
        // The last supplied position prints no line of its own; ticking it brings in the user's
        // list. It is reached only if the stored count covers the full supplied list and its tick
        // is set.
        if (j == TAllegati::NumForniti - 1) {
            // "Altro": the user's own annexes.
            const int utente = std::min<int>(a.NumListaUtente, static_cast<int>(a.NomeTipoListaUtente.size()));
            // The number of user annexes is held to the names actually present, so a count larger
            // than the list prints just the names there are.
            for (int k = 0; k < utente; ++k)
                riga(a.NomeTipoListaUtente[static_cast<std::size_t>(k)]);
        } else {
            riga(a.NomeTipoListaForn[static_cast<std::size_t>(j)]);
        }
    }
    for (int k = 0; k < 3; ++k)
        RigaVuotaGenerale(pre);
}

} // namespace ovrum
