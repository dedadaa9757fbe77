// Member stirrup design for shear and torsion: preparation, the design pass
// over the sub-segments, the stirrup zones of the pass and the final
// verification in which the stirrup diameter grows.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/sections/UTaglioResistentePGA.h"
#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/sections/UVerificheSlu_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

// Sizes the stirrups of one member for shear and torsion and checks them zone by zone. Actions are
// interpolated from the bar stations to the segment boundaries, a design pass derives a spacing
// per segment and groups the segments into at most three zones, and a final verification repeats
// the check while the diameter grows. These stages share one state object that refers to the
// caller's input and output, so flags, legs and diameter left by one step feed the next and the
// call order matters. Under the DM norms a second design on damage-limitation data may follow,
// with a re-check for the set that did not govern.
constexpr double PiProg = std::numbers::pi;
constexpr float Infinito = std::numeric_limits<float>::infinity();

// Two zone spacings count as equal within 9 mm (rounded to the step).
bool PassiUguali(float a, float b)
{
    // With a step of 10 two rounded spacings are either identical or at least 10 apart, so the
    // tolerance only matters for finer steps. It is not transitive: 150 and 155 match, 155 and 160
    // match, 150 and 160 do not, which is why callers compare the pairs separately.
    return std::fabs(a - b) <= 9.0f;
}

float Coefficiente(float resistenza, float azione)
{
    // Written as a negated comparison so that a zero, negative or NaN action takes this exit and
    // gets the cap instead of a division.
    if (!(azione > 0.0f))
        return RapportoNonVerificato;
    // The cap keeps a tiny action from producing a huge ratio; a zone at the cap therefore reads
    // the same as a zone with no action.
    return std::min(resistenza / azione, RapportoNonVerificato);
}

// Working state of one design.
struct TProgetto {
    // Both are references to the caller's objects, so the state must not outlive the call that
    // built it. Results are written straight into out, which also serves as working memory: steps
    // read back the flags, legs and diameter found there.
    const TProgettoStaffeIn& in;
    TProgettoStaffeOut& out;
    // L is the sum of the bar lengths, l the length of one of the n equal segments (L / n), and p
    // the step to which spacings are rounded down.
    float L = 0, l = 0, p = 10;
    uint8_t raddoppio = 0;
    int n = 0;
    char forma = 'R';
    uint8_t flagF = 0;
    TVettS dim, dimSalvate;
    int16_t angolo = 0;
    // Both hold n + 1 entries, one per segment boundary, so segment j reads entries j and j + 1.
    TVettS valoriA, valoriB; // per boundary
    float As1 = 0, As2 = 0;  // of the last sub-segment handled
    float Tultima = 0;       // torsion of the last sub-segment handled
    // Each segment that goes through the code rules overwrites this length, and the zone layout
    // uses the value of the last one. It stays 0 when no segment took that branch.
    float lcr = 0;
    // Spacing of the middle zone: it starts at PassoMax in each pass and can only go down as
    // segments report a smaller ordinary spacing.
    float centrale = 0;
    float nu = 0;
    TVettS listaV1, listaV2, listaN;
    // One spacing limit per segment; the first and last entries become the spacings of the two end
    // zones.
    TVettS limite;

    // Takes a snapshot of the current state: the legs and the two direction flags are read from
    // out, so they must be up to date before the call. The local p hides the member p, the
    // rounding step, which therefore cannot be reached by that name here.
    TPassoStaffeIn PassoIn(float fiW, float torsione) const
    {
        TPassoStaffeIn p;
        p.Norma = in.Norma;
        p.Tipo = in.TipoElemento;
        p.Forma = forma;
        p.Dim = dim;
        p.Classe = in.CodiceDuttilita;
        p.nb1 = out.GambeAngolo0;
        p.nb2 = out.GambeAngolo90;
        p.FiL = in.DiametroLong;
        p.FiW = fiW;
        p.PassoIniz = in.PassoMax;
        p.PassoMin = in.PassoMin;
        p.Torsione = torsione;
        p.fck = in.fck;
        p.fyk = in.fyk;
        p.fcd = in.fcd;
        // The stirrup strength fywd goes in here, not the strength of the longitudinal bars.
        p.fyd = in.fywd;
        p.PassoUtente = in.PassoEstremitaUtente;
        p.FlagDir1 = out.VerificaDirezione1;
        p.FlagDir2 = out.VerificaDirezione2;
        p.ZonaCritica = in.FlagDissipativo;
        p.FlagTorsione = in.FlagTorsione;
        p.Confinamento1 = in.FlagConfinamento1;
        p.Confinamento2 = in.FlagConfinamento2;
        p.SoppressioneDir2 = in.SopraElevazione;
        p.Deroga = flagF;
        p.Salta = in.Esistente;
        p.FlagPassoUtente = in.ApplicaPassoEstremita;
        return p;
    }

    // Decides whether shear reinforcement is needed, with the direction flags in out as arguments.
    // As1 and As2 come from the shared state: the design pass sets them per segment, while the
    // final verification calls this with the values the last segment left behind, or with 0 if no
    // pass ran.
    void Necessita(float V, float N, float fiW)
    {
        // A local copy, because the input is const and the national value has to stay the same for
        // the next segment.
        float vmin = in.ParametriNazionali.Vmin;
        VerificaNecessitaArmaturaTaglio(in.Norma, in.TipoElemento, forma, dim, in.ParametriNazionali.VminDato, V, N,
                                        in.fck, in.fcd, in.GammaC, As1, As2, in.DiametroLong, fiW,
                                        in.ParametriNazionali.k1, out.VerificaDirezione1, out.VerificaDirezione2, vmin);
    }

    // The zones of a pass; false when the pass ends early (SezioneTaglioInsufficiente).
    bool ZonePassata()
    {
        // Three candidate zones: the limit of the first segment, the smallest ordinary spacing,
        // the limit of the last segment. The segments in between do not contribute their own
        // limits.
        const float sm = centrale;
        TVettS s{limite.front(), sm, limite.back()};
        // Rounds down, so that no zone gets a wider spacing than its limit: with a step of 10, 187
        // becomes 180. A limit below one step becomes 0.
        for (float& v : s)
            v = p * std::trunc(v / p);
        TVettS asc{lcr};
        // The member is shorter than one critical length, so the spacing of the first segment
        // covers all of it and there is no inner boundary.
        if (L < lcr) {
            s = {s[0]};
            asc.clear();
        } else {
            asc = {lcr, L - lcr};
            // A middle zone would be shorter than 400, so it is dropped and the two end zones meet
            // at mid-length. With lcr 600 and L 1500 the middle would be 300 long (1500 < 1600),
            // and the boundary falls at 750.
            if (L < 2.0f * lcr + 400.0f) {
                s = {s[0], s[2]};
                asc = {L / 2.0f};
                // The list has just been cut to two entries, so index 1 is now the far end zone
                // and no longer the middle one.
                if (PassiUguali(s[0], s[1])) {
                    s = {s[0]};
                    asc.clear();
                }
            } else {
                // The minimum spacing is tested in this long layout only; shorter members rely on
                // the final verification, which raises the spacings to PassoMin. The test has to
                // come before the merging below, which could drop a spacing from the list.
                for (float v : s)
                    if (v < in.PassoMin) {
                        out.CodiceErrore = CodiceVerifica::SezioneTaglioInsufficiente;
                        out.ProgettoCompleto = 0;
                        out.DiametroProgetto += 2.0f;
                        return false;
                    }
                // Neighbouring zones with equal spacing are joined, and the boundary between them
                // goes. For L 5000 and lcr 600, spacings 200, 200, 100 become 200, 100 with one
                // boundary at 4400. Spacings 100, 200, 100 stay three zones, because equal ends do
                // not touch.
                if (PassiUguali(s[0], s[1]) && !PassiUguali(s[0], s[2])) {
                    s = {s[0], s[2]};
                    asc = {L - lcr};
                } else if (PassiUguali(s[1], s[2]) && !PassiUguali(s[0], s[1])) {
                    s = {s[0], s[1]};
                    asc = {lcr};
                } else if (PassiUguali(s[0], s[1])) {
                    s = {s[0]};
                    asc.clear();
                }
            }
        }
        out.PassiZone = s;
        out.AscisseZone = asc;
        // Turns the per-segment shear and axial lists into values per zone, so it needs the final
        // boundaries. The whole member is passed as one bar, with one segment length and one
        // segment count.
        MassimiZoneConci(in.Norma, in.MetodoVerifica, 1, asc, {l}, {n}, listaV1, listaV2, listaN, out.Zone.TaglioZone1,
                         out.Zone.TaglioZone2, out.ValoriZone);
        // Lengths are differences of the boundaries and add up to L: boundaries 600 and 4400 on
        // 5000 give 600, 3800 and 600. The number of lengths is one more than the number of
        // boundaries and must match the number of spacings.
        if (asc.size() == 2)
            out.LunghezzeZone = {asc[0], asc[1] - asc[0], L - asc[1]};
        else if (asc.size() == 1)
            out.LunghezzeZone = {asc[0], L - asc[0]};
        else
            out.LunghezzeZone = {L};
        const std::size_t nz = s.size();
        out.Zone.ResistenzaZone1.assign(nz, 0.0f);
        out.Zone.ResistenzaZone2.assign(nz, 0.0f);
        out.ZeriZone.assign(nz, 0.0f);
        out.Zone.CoeffZone1.assign(nz, 0.0f);
        out.Zone.CoeffZone2.assign(nz, 0.0f);
        // Resized and not assigned: the shears were filled just above and must survive, while
        // missing entries are padded with 0 so that the loop below can index every zone.
        out.Zone.TaglioZone1.resize(nz, 0.0f);
        out.Zone.TaglioZone2.resize(nz, 0.0f);
        for (std::size_t z = 0; z < nz; ++z) {
            float r1 = 0, r2 = 0, a = 0, b = 0, c = 0, d = 0;
            ResistenzeTaglioStaffeSezione(in.Norma, out.GambeAngolo0, out.GambeAngolo90, forma, dim,
                                          in.ParametriNazionali.NuDato, nu, out.VerificaDirezione2,
                                          out.VerificaDirezione1, in.FlagDissipativo, in.CodiceDuttilita,
                                          in.ParametriNazionali.AlfaCw, s[z], in.DiametroStaffe, in.DiametroLong,
                                          in.fywd, in.fcd, in.fck, r1, r2, a, b, c, d);
            // Resistance of a zone is the sum of the three parts returned for that direction; the
            // strength ratio then uses the sum.
            out.Zone.ResistenzaZone1[z] = r1 + a + b;
            out.Zone.ResistenzaZone2[z] = r2 + c + d;
            out.Zone.CoeffZone1[z] = Coefficiente(out.Zone.ResistenzaZone1[z], out.Zone.TaglioZone1[z]);
            out.Zone.CoeffZone2[z] = Coefficiente(out.Zone.ResistenzaZone2[z], out.Zone.TaglioZone2[z]);
        }
        if (in.TipoElemento == 0)
            out.AreaStaffe = static_cast<float>(2.0 * PiProg * out.DiametroProgetto * out.DiametroProgetto / 4.0);
        return true;
    }

    // One design pass; false when it ends early.
    bool Passata()
    {
        // Each pass starts again from two legs in both directions, so a count from an earlier run
        // cannot carry over. Beams may get another count for the 0 direction further down.
        out.GambeAngolo0 = 2;
        out.GambeAngolo90 = 2;
        const auto nn = static_cast<std::size_t>(n);
        // The spacing matrices have a single row, for the member as a whole, and one column per
        // segment. The fresh zeros also mark segments for which no code rule has supplied a
        // spacing.
        out.MatPassiConci1.assign(1, TVettS(nn, 0.0f));
        out.MatPassiConci2.assign(1, TVettS(nn, 0.0f));
        out.MatPassiConci3.assign(1, TVettS(nn, 0.0f));
        limite.assign(nn, 0.0f);
        listaV1.assign(nn, 0.0f);
        listaV2.assign(nn, 0.0f);
        listaN.assign(nn, 0.0f);
        const bool colonna = in.TipoElemento == 0;
        // Separate rule set for beams of ductility class A in dissipative members, under norms
        // other than the three listed. It replaces the spacing rules below, and adds a shear limit
        // check and a minimum spacing check that can end the pass.
        const bool variantA = !colonna && in.CodiceDuttilita == 'A' && in.Norma != vantor::TNormativa::Norm2 && in.Norma != vantor::TNormativa::DM2008 &&
                              in.Norma != vantor::TNormativa::DM2018 && in.FlagDissipativo == 1;
        centrale = in.PassoMax;
        // Segment j lies between boundaries j and j + 1, so the action list must hold n + 1
        // entries; at() throws if it is shorter.
        for (std::size_t j = 0; j < nn; ++j) {
            const TAzione& a = out.AzioniConci.at(j);
            const TAzione& b = out.AzioniConci.at(j + 1);
            // The end with the larger absolute component 3 governs, and its axial force, torsion
            // and component 6 come from that same end so that they belong together. On a tie the
            // start end wins. With -80 at the start and 60 at the end, the start is used and V1 is
            // 80.
            const bool secondo3 = std::fabs(b[3]) > std::fabs(a[3]);
            const TAzione& g3 = secondo3 ? b : a;
            double V1 = std::fabs(g3[3]), N = g3[0], T = std::fabs(g3[5]), W1 = std::fabs(g3[6]);
            if (variantA && secondo3)
                N = std::fabs(N);
            // Component 4 picks its end independently, so V2 may come from the other end than V1
            // and N.
            const TAzione& g4 = std::fabs(b[4]) > std::fabs(a[4]) ? b : a;
            double V2 = std::fabs(g4[4]), W2 = std::fabs(g4[7]);
            // The two area values are the mean of the boundary values, not those of the governing
            // end.
            As1 = (valoriA.at(j) + valoriA.at(j + 1)) / 2.0f;
            As2 = (valoriB.at(j) + valoriB.at(j + 1)) / 2.0f;
            Tultima = static_cast<float>(T);
            double Vtest = W2;
            if (colonna) {
                double nV2 = 0, nV1 = 0, nW2 = 0, nW1 = 0;
                // For columns the components are rotated to the section angle, stripped of their
                // sign and only then converted to the shear axes. The sign has to go between the
                // two steps, since the conversion combines the components and opposite signs could
                // cancel.
                RuotaComponenti(V1, V2, angolo, nV2, nV1);
                RuotaComponenti(W1, W2, angolo, nW2, nW1);
                V1 = std::fabs(nV1), V2 = std::fabs(nV2), W1 = std::fabs(nW1), W2 = std::fabs(nW2);
                double U1 = 0, U2 = 0, X1 = 0, Ws = 0;
                CambioCoordinateTaglio(V1, V2, angolo, U1, U2);
                CambioCoordinateTaglio(W1, W2, angolo, X1, Ws);
                listaV1[j] = static_cast<float>(U1);
                listaV2[j] = static_cast<float>(U2);
                Vtest = Ws;
            } else {
                listaV1[j] = static_cast<float>(V1);
                listaV2[j] = static_cast<float>(V2);
            }
            listaN[j] = static_cast<float>(N);
            if (variantA) {
                // These two outputs are required by the call but are not used afterwards; only the
                // error code decides whether the pass goes on.
                int32_t primo = 0;
                uint8_t dir = 0;
                VerificaLimiteTaglioSezione(angolo, forma, dim, static_cast<float>(V2), static_cast<float>(V1),
                                            in.ResistenzaLimite, primo, out.CodiceErrore, dir);
                if (out.CodiceErrore == CodiceVerifica::TaglioOltreLimite ||
                    out.CodiceErrore == CodiceVerifica::SezioneTaglioInsufficiente)
                    return false;
            }
            VerificaBielleCompresse45(in.Norma, forma, in.ParametriNazionali.NuDato, static_cast<float>(V1),
                                      static_cast<float>(V2), in.fcd, in.fck, in.DiametroStaffe, in.DiametroLong, dim,
                                      out.CodiceErrore, nu);
            // A beam gives up as soon as its section is insufficient. A column goes on, and
            // carries the code into the spacing rules, where it can still end the pass.
            if (!colonna && out.CodiceErrore == CodiceVerifica::SezioneTaglioInsufficiente)
                return false;
            Necessita(static_cast<float>(Vtest), static_cast<float>(N), out.DiametroProgetto);
            if (!colonna && out.CodiceErrore == CodiceVerifica::SezioneTaglioInsufficiente)
                return false;
            // Keeps the largest torsion met so far, and the first non-zero one clears the torsion
            // coefficient from its initial cap. The spacing rules below read this running maximum,
            // so results depend on segment order: with torsions 5, 12, 8 the third segment is
            // designed for 12, while Tultima ends at 8.
            if (T > out.TorsioneMax) {
                out.TorsioneMax = static_cast<float>(T);
                out.CoeffTorsione = 0.0f;
            }
            // Infinity is the neutral value for the minimum taken below: this row sets no limit of
            // its own, and the spacing from the code rules passes through unchanged.
            out.MatPassiConci1[0][j] = Infinito;
            const bool regole = in.Norma == vantor::TNormativa::Eurocodici || in.Norma == vantor::TNormativa::DM2008 || in.Norma == vantor::TNormativa::DM2018;
            // Columns take the code rules only under Eurocodici; beams take them under the three
            // listed norms unless the class A rule set applies. In the other cases the segment
            // keeps a spacing of 0 from the fresh matrices.
            if (colonna ? in.Norma == vantor::TNormativa::Eurocodici : (!variantA && regole)) {
                if (!colonna) {
                    // Works on a copy so that the section dimensions stay as normalised. Despite
                    // the function's name, its return value is used as the number of stirrup legs.
                    TVettS d = dim;
                    out.GambeAngolo0 = CalcolaPassoMassimoStaffe(in.Norma, d, 0, forma, in.PassoMaxGambe);
                }
                TPassoStaffeOut o;
                // The current flag and code are put in first because both are copied back after
                // the call; default values would otherwise wipe out a code raised earlier in the
                // pass.
                o.Ok = out.ProgettoCompleto;
                o.Codice = out.CodiceErrore;
                PassoStaffeSezione(PassoIn(out.DiametroProgetto, out.TorsioneMax), o);
                out.ProgettoCompleto = o.Ok;
                out.CodiceErrore = o.Codice;
                out.MatPassiConci2[0][j] = o.CriticoDir1;
                if (colonna)
                    out.MatPassiConci3[0][j] = out.MatPassiConci2[0][j];
                else if (o.OrdinarioDir1 < centrale)
                    centrale = o.OrdinarioDir1;
                if (out.CodiceErrore == CodiceVerifica::SezioneTaglioInsufficiente)
                    return false;
                float l2 = 0, l1 = 0;
                LunghezzeZoneCriticheSezione(in.Norma, in.TipoElemento, in.CodiceDuttilita, forma, dim,
                                             in.SopraElevazione, raddoppio, in.FlagDissipativo, L, in.DiametroLong,
                                             out.DiametroProgetto, l2, l1);
                // Only the second of the two lengths is kept, and it becomes the end zone length
                // in the layout.
                lcr = l1;
            }
            out.MatPassiConci2[0][j] = std::min(out.MatPassiConci1[0][j], out.MatPassiConci2[0][j]);
            if (colonna) {
                limite[j] = std::min(out.MatPassiConci3[0][j], out.MatPassiConci2[0][j]);
                // Columns are done here: the direction flag set for them by the need check must
                // not be replaced by the beam setting below.
                continue;
            }
            if (variantA && out.MatPassiConci2[0][j] < in.PassoMin) {
                out.CodiceErrore = CodiceVerifica::PassoStaffeSottoMinimo;
                return false;
            }
            // For beams the second direction follows the input setting, not the need check made
            // above.
            out.VerificaDirezione2 = in.Direzione2Travi;
            if (out.VerificaDirezione2 == 0) {
                // With the second direction off its spacing is set to PassoMax, and the limit
                // comes from the first direction alone.
                out.MatPassiConci3[0][j] = in.PassoMax;
                limite[j] = out.MatPassiConci2[0][j];
            } else {
                out.MatPassiConci3[0][j] = std::min(out.MatPassiConci1[0][j], out.MatPassiConci3[0][j]);
                limite[j] = std::min(out.MatPassiConci3[0][j], out.MatPassiConci2[0][j]);
            }
        }
        return ZonePassata();
    }

    // Applies to element types 1 and 2. An end whose value lies within 1 in absolute terms and has
    // none of its six restraint flags equal to 1 needs no end zone of its own, so that zone is
    // absorbed by its neighbour and takes the neighbour's spacing. The total length does not
    // change.
    void RegolaZoneEstremita()
    {
        if (in.TipoElemento != 1 && in.TipoElemento != 2)
            return;
        auto nessunVincolo = [](const int (&v)[6]) { return std::none_of(v, v + 6, [](int x) { return x == 1; }); };
        auto& s = out.PassiZone;
        auto& lz = out.LunghezzeZone;
        auto& a = out.AscisseZone;
        if (std::abs(in.ValoreInizio) <= 1 && nessunVincolo(in.VincoliInizio)) {
            // Sizes are checked together because all three lists are indexed. Spacings 100, 200,
            // 100 with lengths 600, 3800, 600 become 200, 100 with lengths 4400, 600 and one
            // boundary at 4400. A braced list is complete before the assignment, so reading the
            // old elements is fine.
            if (s.size() == 3 && lz.size() == 3 && a.size() == 2) {
                s = {s[1], s[2]};
                lz = {lz[0] + lz[1], lz[2]};
                a = {a[1]};
            } else if (s.size() == 2 && lz.size() == 2) {
                s = {s[1]};
                lz = {lz[0] + lz[1]};
                a.clear();
            }
        }
        // Works on the lists as the start rule left them, so both ends can be absorbed: 200, 100
        // with lengths 4400, 600 turns into one zone of 200 over 5000. A single zone is left
        // alone.
        if (std::abs(in.ValoreFine) <= 1 && nessunVincolo(in.VincoliFine)) {
            if (s.size() == 3 && lz.size() == 3 && a.size() == 2) {
                s = {s[0], s[1]};
                lz = {lz[0], lz[1] + lz[2]};
                a = {a[0]};
            } else if (s.size() == 2 && lz.size() == 2) {
                s = {s[0]};
                lz = {lz[0] + lz[1]};
                a.clear();
            }
        }
    }

    // Builds the stirrup layout from the current legs and diameter, so it has to run again
    // whenever one of these changes. The legs go in with the 90 direction first.
    void Staffe()
    {
        CalcolaStaffeSezione(out.GambeAngolo90, out.GambeAngolo0, angolo, out.DiametroProgetto, in.DiametroLongMax,
                             forma, dim, out.Staffe);
    }

    // Collects the input of the full zone check from the state at this moment. It is built again
    // in each round of the final verification, because diameter, legs and direction flags would
    // otherwise be those of an earlier round.
    THubIn Hub() const
    {
        THubIn h;
        h.TipoElem = in.TipoElem;
        h.TipoSoll = in.TipoSoll;
        h.CallBack = in.CallBack;
        h.PartenzaPassoMax = in.PartenzaPassoMax;
        h.InterazioneRichiesta = in.EseguiVerificaTaglioTorsione;
        h.NumConci = n;
        h.AzioniConci = out.AzioniConci;
        h.AzioniConci2 = out.AzioniConci2;
        h.AzioniConciSld = out.AzioniConciSld;
        h.ValoriA = valoriA;
        h.ValoriB = valoriB;
        TTaglioConciIn& c = h.Check;
        c.Norma = in.Norma;
        c.MetodoVerifica = in.MetodoVerifica;
        c.TipoElemento = in.TipoElemento;
        c.Angolo = angolo;
        c.IndicatoreInizio = in.NumElemIn;
        c.IndicatoreFine = in.NumElemFi;
        c.FiW = out.DiametroProgetto;
        c.fck = in.fck;
        c.fyk = in.fyk;
        c.fcd = in.fcd;
        c.fydStaffe = in.fywd;
        c.fydFerri = in.fyd;
        c.FiL = in.DiametroLong;
        c.PassoMin = in.PassoMin;
        c.PassoIniz = in.PassoMax;
        c.PassoStep = p;
        c.L = L;
        // Both cotangents are kept at 1 or more, that is, struts no steeper than 45 degrees: an
        // input of 0 becomes 1, while 2.5 stays 2.5.
        c.CtgTetaIniz = std::max(in.CotTetaMin, 1.0f);
        c.CtgTetaMax = std::max(in.CotTetaMax, 1.0f);
        c.AreaLongTorsione = in.AreaLongTorsione;
        c.PassoUtente = in.PassoEstremitaUtente;
        c.MuDeltaPl = in.DuttilitaPlastica;
        // The second pair of strengths equals the first here, so both evaluations of the check use
        // the same materials.
        c.fcd2 = in.fcd;
        c.fyd2 = in.fywd;
        c.Classe = in.CodiceDuttilita;
        c.Confinamento2 = in.FlagConfinamento2;
        c.FlagDir1 = out.VerificaDirezione1;
        c.FlagDir2 = out.VerificaDirezione2;
        c.ZonaCritica = in.FlagDissipativo;
        c.FlagSingola = 0;
        c.FlagTorsione = in.FlagTorsione;
        c.Raddoppio1 = c.Raddoppio2 = raddoppio;
        c.Confinamento1 = in.FlagConfinamento1;
        c.SoppressioneDir2 = in.SopraElevazione;
        c.Salta = in.Esistente;
        c.Deroga = flagF;
        c.FlagPassoUtente = in.ApplicaPassoEstremita;
        c.FlagCiclico = in.ConSecondoInsieme;
        c.SecondaValutazione = in.SubdividiSld;
        c.Forma = forma;
        c.Bracci1 = out.GambeAngolo0;
        c.Bracci2 = out.GambeAngolo90;
        // The member is handed over as one section, already normalised, whatever the number of
        // bars it was built from.
        c.Sezioni.Num = 1;
        c.Sezioni.Dimensioni = {dim};
        c.Sezioni.Forme = {forma};
        c.Nazionali = in.ParametriNazionali;
        return h;
    }

    // Last stage of the design. daPassata is false when the pass ended early; the zone lists may
    // then be incomplete, so the end rule and the first stirrup layout are skipped. The zones are
    // computed again below in both cases, for element types 0, 1 and 2 at least.
    void VerificaFinale(bool daPassata)
    {
        if (daPassata) {
            RegolaZoneEstremita();
            Staffe();
            if (in.TipoElemento != 0 && in.TipoElemento != 1 && in.TipoElemento != 2) {
                Chiudi();
                return;
            }
        }
        DividiLunghezzaInParti(n, out.AscisseConci, L);
        // Cleared first so that the flags come from the loop below and not from the design pass.
        // They matter later: the spacing rules read them, and Chiudi blanks the directions left at
        // 0.
        out.VerificaDirezione1 = out.VerificaDirezione2 = 0;
        for (int j = 0; j < n; ++j) {
            const TAzione& a = out.AzioniConci.at(static_cast<std::size_t>(j));
            // The axial force keeps its sign: a tension takes away from the
            // concrete's shear resistance.
            Necessita(static_cast<float>(std::fabs(a[4])), static_cast<float>(a[0]), out.DiametroProgetto);
        }
        // The diameter reached by the pass was needed for the check above; the growth loop starts
        // again from the input diameter, raised for DM2018 columns if the bar rule asks for it.
        out.DiametroProgetto = in.DiametroStaffe;
        if (in.Norma == vantor::TNormativa::DM2018 && in.TipoElemento == 0)
            DiametroMinimoStaffe(in.CodiceDuttilita, out.DiametroProgetto, in.DiametroLongMax, in.fyd, in.fywd);
        TVettS copiaPassi;
        TMatI codici;
        // The caller's cotangent is optional. A local copy is passed through the rounds, each
        // starting from the value the last one left, and is written back once at the end.
        float ctgCrea = in.CtgTetaCrea ? *in.CtgTetaCrea : 0.0f;
        const bool regole = in.Norma == vantor::TNormativa::Eurocodici || in.Norma == vantor::TNormativa::DM2008 || in.Norma == vantor::TNormativa::DM2018;
        // The diameter grows by 2 per round until the ratios pass or the maximum is reached: from
        // 8 with a maximum of 14 the rounds use 8, 10, 12 and 14. The round count and the limit of
        // 20 above the input stop the loop if the maximum is set very high.
        for (int giro = 0; giro <= 11 && out.DiametroProgetto <= in.DiametroStaffe + 20.0f; ++giro) {
            out.GambeAngolo0 = out.GambeAngolo90 = 2;
            if (regole) {
                TVettS d = dim;
                out.GambeAngolo0 = CalcolaPassoMassimoStaffe(in.Norma, d, 0, forma, in.PassoMaxGambe);
                if (in.TipoElemento == 0)
                    out.GambeAngolo90 = CalcolaPassoMassimoStaffe(in.Norma, d, 90, forma, in.PassoMaxGambe);
            }
            // Must follow the leg count and the diameter of the round, which the layout depends
            // on.
            Staffe();
            TZoneStaffeIn z;
            // The spacings are computed with the torsion of the last segment handled, unlike the
            // design pass, which uses the running maximum.
            z.Passo = PassoIn(out.DiametroProgetto, Tultima);
            z.NumElemIn = in.NumElemIn;
            z.NumElemFi = in.NumElemFi;
            z.L = L;
            z.DueDirezioni = out.VerificaDirezione2;
            z.Raddoppio = raddoppio;
            int32_t conf = 0;
            CalcolaZoneStaffe(z, out.LunghezzeZone, out.PassiZone, out.AscisseZone, conf);
            // Codes are cleared after the zones are laid out, so messages from this step or from a
            // smaller diameter do not reach the final result.
            out.CodiceErrore = 0;
            out.CodiceTorsione = 0;
            // Keeps the computed spacings before they are raised to the minimum. With a minimum of
            // 50, a computed 45 is checked as 50, and the comparison after the loop finds 50 > 45
            // and reports it.
            copiaPassi = out.PassiZone;
            out.ZeriZone.assign(out.PassiZone.size(), 0.0f);
            for (float& s : out.PassiZone)
                s = std::max(s, in.PassoMin);
            TRisultatiZone r;
            VerificaProgettoStaffeConci(Hub(), out.LunghezzeZone, out.PassiZone, out.AscisseZone, ctgCrea, r,
                                        codici);
            Copia(r);
            const auto& f = out.Zone;
            bool passano = true;
            // One insufficient ratio in one of the six families asks for a larger diameter. Empty
            // families count as passing.
            for (const TVettS* v : {&f.CoeffZone1, &f.CoeffZone2, &f.CoeffZone3, &f.CoeffZone4, &f.CoeffZone5, &f.CoeffZone6})
                for (float x : *v)
                    if (RapportoInsufficiente(x))
                        passano = false;
            // The test comes before the increase, so on this exit the diameter in out is the one
            // the results were computed with.
            if (passano || out.DiametroProgetto >= in.DiametroStaffeMax)
                break;
            out.DiametroProgetto += 2.0f;
        }
        if (in.CtgTetaCrea)
            *in.CtgTetaCrea = ctgCrea;
        out.CodiciConci = codici;
        // Set before the ratios are turned into codes, since that call receives the code as it
        // stands. When the search starts from the maximum spacing the comparison is left out.
        if (in.PartenzaPassoMax == 0)
            for (std::size_t z = 0; z < out.PassiZone.size() && z < copiaPassi.size(); ++z)
                if (out.PassiZone[z] > copiaPassi[z])
                    out.CodiceErrore = CodiceVerifica::PassoStaffeMinimoUtente;
        const auto& f = out.Zone;
        CodiciEsitoDaCoefficienti(f.CoeffZone1, f.CoeffZone2, f.CoeffZone3, f.CoeffZone4, f.CoeffZone5, f.CoeffZone6, out.CodiceErrore,
                                  out.CodiceTorsione, out.CodiceInterazione, out.CodiceCiclico);
        // A confinement message from a single segment is shown only if nothing else was raised, so
        // it cannot hide a strength failure.
        if (out.CodiceErrore == CodiceVerifica::Ok)
            for (const auto& riga : codici)
                if (std::find(riga.begin(), riga.end(), CodiceVerifica::PassoStaffeConfinamento) != riga.end())
                    out.CodiceErrore = CodiceVerifica::PassoStaffeConfinamento;
        // Merging comes after the codes are set, because they are read from the ratios of the
        // unmerged zones.
        if (in.AccorpaConci == 1)
            Accorpa(out, in.Norma, in.EseguiVerificaTaglioTorsione, in.FlagTorsione, in.FlagAccorpa);
        Chiudi();
    }

    // Replaces the results of the design pass, or of the round with the smaller diameter, with
    // those of the current check. The field names differ on the two sides, so a new result has to
    // be mapped by hand.
    void Copia(const TRisultatiZone& r)
    {
        TFamigliaZone& f = out.Zone;
        f.N = r.N;
        f.TaglioZone1 = r.V1;
        f.TaglioZone2 = r.V2;
        f.Torsione = r.T;
        f.TaglioB1 = r.V1B;
        f.TaglioB2 = r.V2B;
        f.ResistenzaZone1 = r.VRTot1;
        f.ResistenzaZone2 = r.VRTot2;
        f.Bielle1 = r.VRcd1;
        f.Bielle2 = r.VRcd2;
        f.TRd = r.TRd;
        f.TRcd = r.TRcd;
        f.Ciclica1 = r.VRCiclico1;
        f.Ciclica2 = r.VRCiclico2;
        f.CoeffZone1 = r.Rapporto1;
        f.CoeffZone2 = r.Rapporto2;
        f.CoeffZone3 = r.RapportoT;
        f.CoeffZone4 = r.RapportoI;
        f.CoeffZone5 = r.RapportoCiclico1;
        f.CoeffZone6 = r.RapportoCiclico2;
        f.Extra1 = r.Rapporto1C;
        f.Extra2 = r.Rapporto2C;
        f.CtgTeta1 = r.CtgTeta1;
        f.CtgTeta2 = r.CtgTeta2;
        // The axial values are kept twice, here and in Zone.N; the merging step works on this
        // copy.
        out.ValoriZone = r.N;
    }

    // Final touches on the output, to be done after merging. Where a direction needs no
    // reinforcement its shears and resistances are blanked, but its ratios are left as computed.
    void Chiudi()
    {
        if (flagF == 1)
            out.FormaSezione = 'F';
        if (out.VerificaDirezione1 == 0) {
            std::fill(out.Zone.TaglioZone1.begin(), out.Zone.TaglioZone1.end(), 0.0f);
            std::fill(out.Zone.ResistenzaZone1.begin(), out.Zone.ResistenzaZone1.end(), 0.0f);
        }
        if (out.VerificaDirezione2 == 0) {
            std::fill(out.Zone.TaglioZone2.begin(), out.Zone.TaglioZone2.end(), 0.0f);
            std::fill(out.Zone.ResistenzaZone2.begin(), out.Zone.ResistenzaZone2.end(), 0.0f);
        }
    }

public:
    // Joins equal zones in a finished result. It is static and takes the output alone because the
    // two-stage check also calls it on results of its own. Only arrays copied into z and back
    // follow the merged layout, so an array needed on that layout has to be added in both places.
    static void Accorpa(TProgettoStaffeOut& o, vantor::TNormativa norma, uint8_t inter1, uint8_t inter2, uint8_t resistenze)
    {
        TZoneRisultati z;
        TFamigliaZone& f = o.Zone;
        z.CoeffZone1 = f.CoeffZone1, z.CoeffZone2 = f.CoeffZone2, z.CoeffZone3 = f.CoeffZone3, z.CoeffZone4 = f.CoeffZone4;
        z.Valori = o.ValoriZone, z.TaglioZone1 = f.TaglioZone1, z.TaglioZone2 = f.TaglioZone2, z.Terzo = f.Torsione;
        z.ResistenzaZone1 = f.ResistenzaZone1, z.ResistenzaZone2 = f.ResistenzaZone2, z.TerzoRes = f.TRd;
        z.Passi = o.PassiZone, z.Ascisse = o.AscisseZone, z.Lunghezze = o.LunghezzeZone;
        z.Extra1 = f.Extra1, z.Extra2 = f.Extra2;
        AccorpaZoneUguali(norma, inter1, inter2, resistenze, z);
        f.CoeffZone1 = z.CoeffZone1, f.CoeffZone2 = z.CoeffZone2, f.CoeffZone3 = z.CoeffZone3, f.CoeffZone4 = z.CoeffZone4;
        o.ValoriZone = z.Valori, f.TaglioZone1 = z.TaglioZone1, f.TaglioZone2 = z.TaglioZone2, f.Torsione = z.Terzo;
        f.ResistenzaZone1 = z.ResistenzaZone1, f.ResistenzaZone2 = z.ResistenzaZone2, f.TRd = z.TerzoRes;
        o.PassiZone = z.Passi, o.AscisseZone = z.Ascisse, o.LunghezzeZone = z.Lunghezze;
        f.Extra1 = z.Extra1, f.Extra2 = z.Extra2;
    }
};

} // namespace

// Carries the actions from the bars, each with n + 1 stations, to the n + 1 boundaries of n equal
// segments over the whole element. Actions are interpolated linearly; the A and B values are taken
// from the nearest station. The second set stays at zero unless conSecondo is 1.
void InterpolaAzioniConci(int numAste, uint8_t conSecondo, int n, const TAzioni& azioni1, const TAzioni& azioni2,
                          const TVettS& luci, const TMatS& valoriA, const TMatS& valoriB, TAzioniPunti& conci1,
                          TAzioniPunti& conci2, TVettS& valoriAConci, TVettS& valoriBConci)
{
    // Checked up front because n is a divisor and the bar count is used as an index into the
    // lengths.
    if (n < 1 || numAste < 1 || static_cast<std::size_t>(numAste) > luci.size())
        throw vantor::ERangeError("conci dell'elemento");
    float L = 0.0f;
    for (int k = 0; k < numAste; ++k)
        L += luci[static_cast<std::size_t>(k)];
    const float c = L / static_cast<float>(n);
    TVettS x(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int j = 1; j <= n; ++j)
        x[static_cast<std::size_t>(j)] = x[static_cast<std::size_t>(j - 1)] + c;
    // Station positions along the whole element: station m of bar k is entry k * n + m. The end of
    // a bar and the start of the next share one entry, so there are numAste * n + 1. Bars of 3000
    // and 2000 with n = 5 give 0, 600, ..., 3000, 3400, ..., 5000.
    TVettS P;
    float s = 0.0f;
    for (int k = 0; k < numAste; ++k) {
        const float lk = luci[static_cast<std::size_t>(k)] / static_cast<float>(n);
        float q = s;
        for (int m = 0; m < n; ++m, q += lk)
            P.push_back(q);
        s += luci[static_cast<std::size_t>(k)];
    }
    // The end is added as the exact total, not as an accumulated sum.
    P.push_back(L);
    const auto np = static_cast<std::size_t>(n) + 1;
    conci1.assign(np, TAzione{});
    conci2.assign(np, TAzione{});
    // Positions are compared in tenths, because boundaries and stations are summed in float along
    // different paths. A boundary at 2999.98 and a station at 3000 both give 30000 and count as
    // the same point.
    auto N10 = [](double v) { return std::lround(10.0 * v); };
    auto punto = [](const TAzioni& a, int k, int m) -> const TAzione& {
        return a.at(static_cast<std::size_t>(k)).at(static_cast<std::size_t>(m));
    };
    // Boundary and station advance together in one sweep. One boundary per station interval is
    // enough, since a bar's station spacing cannot exceed the segment length: each bar is at most
    // as long as the element and both are divided by n.
    int j = 1;
    for (int k = 0; k < numAste && j <= n; ++k)
        for (int m = 1; m <= n && j <= n; ++m) {
            const std::size_t pp = static_cast<std::size_t>(k * n + m);
            const float xj = x[static_cast<std::size_t>(j)];
            // The interval excludes its left end and includes its right one, so a boundary at a
            // joint takes the end value of the bar before it, not the start value of the next.
            if (N10(P[pp - 1]) < N10(xj) && N10(P[pp]) >= N10(xj)) {
                // Share of the interval covered: with stations at 600 and 1200 and a boundary at
                // 1000, f is 400 / 600, about 0.67, and the result is a third of the first station
                // plus two thirds of the second.
                const double f = (P[pp] - P[pp - 1]) != 0.0f ? (xj - P[pp - 1]) / (P[pp] - P[pp - 1]) : 1.0;
                for (std::size_t v = 0; v < 8; ++v) {
                    conci1[static_cast<std::size_t>(j)][v] =
                        f * (punto(azioni1, k, m)[v] - punto(azioni1, k, m - 1)[v]) + punto(azioni1, k, m - 1)[v];
                    if (conSecondo == 1)
                        conci2[static_cast<std::size_t>(j)][v] =
                            f * (punto(azioni2, k, m)[v] - punto(azioni2, k, m - 1)[v]) +
                            punto(azioni2, k, m - 1)[v];
                }
                ++j;
            }
        }
    // The sweep starts at boundary 1, because the start of the element has no interval to its
    // left; its actions are copied from the first station.
    conci1[0] = punto(azioni1, 0, 0);
    if (conSecondo == 1)
        conci2[0] = punto(azioni2, 0, 0);
    valoriAConci.assign(np, 0.0f);
    valoriBConci.assign(np, 0.0f);
    // Missing rows or stations count as 0, so these tables may be shorter than the actions, whose
    // access throws instead.
    auto valore = [](const TMatS& v, int k, int m) {
        if (static_cast<std::size_t>(k) >= v.size() || static_cast<std::size_t>(m) >= v[static_cast<std::size_t>(k)].size())
            return 0.0f;
        return v[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
    };
    int l = 1;
    for (int k = 0; k < numAste && l <= n; ++k)
        for (int m = 1; m <= n && l <= n; ++m) {
            const std::size_t pp = static_cast<std::size_t>(k * n + m);
            const float xl = x[static_cast<std::size_t>(l)];
            if (P[pp - 1] < xl && xl <= P[pp]) {
                // Picks the nearer station, the later one on a tie. A boundary at 1000 is 400 from
                // 600 and 200 from 1200, so the value at 1200 is used.
                const int mm = std::fabs(P[pp] - xl) <= std::fabs(P[pp - 1] - xl) ? m : m - 1;
                valoriAConci[static_cast<std::size_t>(l)] = valore(valoriA, k, mm);
                valoriBConci[static_cast<std::size_t>(l)] = valore(valoriB, k, mm);
                ++l;
            }
        }
    valoriAConci[0] = valore(valoriA, 0, 0);
    valoriBConci[0] = valore(valoriB, 0, 0);
}

// Designs one member: resets the codes, refuses unusable input, interpolates the actions, runs the
// design pass where the norm has one, and finishes with the verification. The two early returns
// leave the zone lists of out as they came in, so callers should pass a fresh object.
void ProgettaStaffeTaglioTorsione(const TProgettoStaffeIn& in, TProgettoStaffeOut& out)
{
    // Values are matched to the members by position, so a field added or moved in the struct needs
    // the same change here.
    TProgetto pr{in, out, 0, 0, 10, 0, 0, 'R', 0, {}, {}, 0, {}, {}, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}};
    pr.p = PassoRicercaStaffe(in.PassoArrotondamento);
    pr.raddoppio = (in.FlagRaddoppio1 == 1 || in.FlagRaddoppio2 == 1) ? 1 : 0;
    out.CodiceErrore = out.CodiceTorsione = 0;
    out.GambeAngolo0 = out.GambeAngolo90 = 0;
    out.TorsioneMax = 0.0f;
    // Starts at the cap, meaning no torsion; the design pass sets it to 0 at the first segment
    // that has some.
    out.CoeffTorsione = RapportoNonVerificato;
    out.FormaSezione = in.SezioniAsta.Forme.empty() ? 'R' : in.SezioniAsta.Forme.front();
    for (int k = 0; k < in.NumAste && static_cast<std::size_t>(k) < in.Luci.size(); ++k)
        pr.L += in.Luci[static_cast<std::size_t>(k)];
    // Elements of 30 or less get no stirrups. The general code stays 0 and the reason is given in
    // the separate length code, so callers have to look at both.
    if (pr.L <= 30.0f) {
        out.Staffe.nStaffeSezione = 0;
        out.CodiceErrore = 0;
        out.CodiceLunghezza = CodiceVerifica::TaglioElementoCorto;
        return;
    }
    pr.n = in.NumConci;
    // Data no rule can take (no segments, no section, no strength): code 7
    // with its message, no result.
    const bool datiOk = pr.n >= 1 && in.NumAste >= 1 && static_cast<std::size_t>(in.NumAste) <= in.Luci.size() &&
                        !in.SezioniAsta.Dimensioni.empty() && !in.SezioniAsta.Forme.empty() &&
                        DatiTaglioValidi(FormaSezione(in.SezioniAsta.Forme.front()) == TFormaSezione::Fondazione
                                             ? 'T'
                                             : in.SezioniAsta.Forme.front(),
                                         in.SezioniAsta.Dimensioni.front(), in.fck, in.fcd, in.fywd) &&
                        in.DiametroStaffe > 0.0f && in.Azioni.size() >= static_cast<std::size_t>(in.NumAste);
    if (!datiOk) {
        out.Staffe.nStaffeSezione = 0;
        out.CodiceErrore = CodiceDatiNonCorretti;
        return;
    }
    TAzioniPunti scarto;
    TVettS vA, vB;
    InterpolaAzioniConci(in.NumAste, in.ConSecondoInsieme, pr.n, in.Azioni, in.Azioni2, in.Luci, in.ValoriA,
                         in.ValoriB, out.AzioniConci, out.AzioniConci2, pr.valoriA, pr.valoriB);
    // The damage-limitation actions are needed only when that evaluation is on. Its by-products go
    // into local variables, so the A and B values interpolated above are not overwritten.
    if (in.SubdividiSld == 1 && in.AzioniSld.size() >= static_cast<std::size_t>(in.NumAste))
        InterpolaAzioniConci(in.NumAste, 1, pr.n, in.AzioniSld, in.AzioniSld, in.Luci, in.ValoriA, in.ValoriB,
                             out.AzioniConciSld, scarto, vA, vB);
    pr.l = pr.L / static_cast<float>(pr.n);
    out.DiametroProgetto = in.DiametroStaffe;
    // The normalisation takes one angle, segment count and section per bar. The first angle is
    // used for every bar, and missing sections are filled with copies of the first, on a copy of
    // the input.
    TVettSmallInt angoli(static_cast<std::size_t>(in.NumAste),
                         in.AngoliSezioni.empty() ? int16_t{0} : in.AngoliSezioni.front());
    TVettI tratti(static_cast<std::size_t>(in.NumAste), pr.n);
    TSezioni sez = in.SezioniAsta;
    sez.Dimensioni.resize(static_cast<std::size_t>(in.NumAste), sez.Dimensioni.front());
    sez.Forme.resize(static_cast<std::size_t>(in.NumAste), sez.Forme.front());
    NormalizzaSezioneElemento(in.NumAste, tratti, sez, pr.forma, pr.flagF, angoli, pr.dimSalvate, pr.dim);
    pr.angolo = angoli.front();
    pr.nu = in.ParametriNazionali.Nu;
    // Stays true for norms that have no design pass, so the final verification then runs its
    // opening steps as well.
    bool dalPasso = true;
    if (in.Norma == vantor::TNormativa::Eurocodici || in.Norma == vantor::TNormativa::DM2008 || in.Norma == vantor::TNormativa::DM2018) {
        out.ProgettoCompleto = 0;
        if (in.Norma == vantor::TNormativa::DM2018 && in.TipoElemento == 0)
            DiametroMinimoStaffe(in.CodiceDuttilita, out.DiametroProgetto, in.DiametroLongMax, in.fyd, in.fywd);
        // Every rule that would ask for another pass ends this one early,
        // so one pass is all there is; the bound only guards that.
        for (int passata = 0; passata < 11; ++passata) {
            out.ProgettoCompleto = 1;
            // Other element types skip the pass and leave the loop at once, because the completion
            // flag has just been set.
            if (in.TipoElemento == 0 || in.TipoElemento == 1 || in.TipoElemento == 2) {
                if (!pr.Passata()) {
                    dalPasso = false;
                    break;
                }
            }
            // Legs times bar area: 2 legs of diameter 8 give 2 * pi * 64 / 4, about 100.5. For
            // columns this replaces the equal value set with the zones.
            out.AreaStaffe =
                static_cast<float>(out.GambeAngolo0 * PiProg * out.DiametroProgetto * out.DiametroProgetto / 4.0);
            if (out.ProgettoCompleto != 0)
                break;
        }
    }
    pr.VerificaFinale(dalPasso);
}

// Runs the base design and, under the DM norms when requested, a second one with damage-limitation
// actions and strengths. The spacings are compared zone by zone, the element is checked once more
// with the set that did not govern, and both families are merged last.
void VerificaTaglioTorsioneConci(const TTaglioTorsioneConciIn& in, TTaglioTorsioneConciOut& out)
{
    const TProgettoStaffeIn& p = in.Progetto;
    TProgettoStaffeIn primo = p;
    primo.TipoSoll = TCallBack_Soll_Base;
    // Merging is put off to the end: the comparison and the re-check pair the zones by index,
    // which needs unmerged layouts.
    primo.AccorpaConci = 0;
    primo.FlagConfinamento1 = 1;
    primo.FlagConfinamento2 = p.PartenzaPassoMax == 1 ? 0 : 1;
    ProgettaStaffeTaglioTorsione(primo, out.Base);
    TFamigliaZone& sld = out.Sld;
    const bool dm = p.Norma == vantor::TNormativa::DM2008 || p.Norma == vantor::TNormativa::DM2018;
    bool secondo = false;
    if (dm && in.SldResistenza == 1 && !out.Base.PassiZone.empty()) {
        secondo = true;
        const float ctgPrimo = out.Base.Zone.CtgTeta1;
        const float d = out.Base.DiametroProgetto;
        TProgettoStaffeIn sec = primo;
        sec.TipoSoll = TCallBack_Soll_Sld;
        // The second design is tied to the strut angle of the first: equal lower and upper limits
        // leave no range to search. Without a positive value from the first design the input
        // minimum is used.
        sec.CotTetaMin = sec.CotTetaMax = ctgPrimo > 0.0f ? ctgPrimo : p.CotTetaMin;
        sec.FlagConfinamento1 = 0;
        sec.FlagConfinamento2 = 1;
        sec.Azioni = in.AzioniSld1;
        sec.AzioniSld = in.AzioniSld1;
        sec.Azioni2 = in.AzioniSld2;
        // Start and maximum diameter are both the result of the first design, so the growth loop
        // ends after one round.
        sec.DiametroStaffe = sec.DiametroStaffeMax = d;
        sec.fywd = in.fywdSld;
        sec.fyd = in.fydSld;
        sec.fcd = in.fcdSld;
        TProgettoStaffeOut o2;
        ProgettaStaffeTaglioTorsione(sec, o2);
        // The stirrups of the element are those of the second design.
        out.Base.Staffe = o2.Staffe;
        out.Base.AreaStaffe = o2.AreaStaffe;
        out.Base.DiametroProgetto = o2.DiametroProgetto;
        out.Base.GambeAngolo0 = o2.GambeAngolo0;
        out.Base.GambeAngolo90 = o2.GambeAngolo90;
        const TVettS& s1 = out.Base.PassiZone;
        const TVettS& s2 = o2.PassiZone;
        // The second design governs as soon as one base zone is wider than its counterpart or has
        // none. Base 150, 200 against 150, 180 is enough, because of the second zone. The negated
        // comparison also catches NaN.
        bool sldGoverna = false;
        for (std::size_t z = 0; z < s1.size(); ++z)
            if (z >= s2.size() || !(s1[z] <= s2[z]))
                sldGoverna = true;
        // The re-check treats the element as one member whose segments are
        // the first design's zones.
        const int nz = static_cast<int>(s1.size());
        // The lengths of the second design are usable only if it has as many zones as the first,
        // since the re-check indexes lengths and spacings together.
        const TVettS lunghezze = (sldGoverna && s2.size() == s1.size()) ? o2.LunghezzeZone : out.Base.LunghezzeZone;
        TVettS ascisse;
        AscisseLimiteZone(lunghezze, ascisse, [&] {
            float L = 0;
            for (float v : lunghezze)
                L += v;
            return L;
        }());
        float L = 0.0f;
        for (int k = 0; k < p.NumAste && static_cast<std::size_t>(k) < p.Luci.size(); ++k)
            L += p.Luci[static_cast<std::size_t>(k)];
        TVettS vA, vB;
        TAzioniPunti b1, b2, s1c, s2c;
        InterpolaAzioniConci(p.NumAste, 1, p.NumConci, p.Azioni, p.Azioni2, p.Luci, p.ValoriA, p.ValoriB, b1, b2, vA,
                             vB);
        InterpolaAzioniConci(p.NumAste, 1, p.NumConci, in.AzioniSld1, in.AzioniSld2, p.Luci, p.ValoriA, p.ValoriB,
                             s1c, s2c, vA, vB);
        TEstremiZone e1, e2;
        // The re-check uses the actions of the set that did not govern: base actions when the
        // second design governs, damage-limitation actions otherwise. The strengths chosen below
        // follow the same switch and must stay in line with it.
        EstremiZoneConciSomma(p.TipoElem, sldGoverna ? TCallBack_Soll_Base : TCallBack_Soll_Sld, p.NumConci,
                              sldGoverna ? b1 : s1c, sldGoverna ? b2 : s2c, vA, vB, ascisse, L, nz, p.CallBack, e1);
        if (p.SubdividiSld == 1)
            EstremiZoneConciSomma(p.TipoElem, TCallBack_Soll_Base, p.NumConci, s1c, b2, vA, vB, ascisse, L, nz,
                                  p.CallBack, e2);
        else
            e2 = e1;
        TTaglioConciIn c;
        c.n = 1;
        c.Norma = p.Norma;
        c.MetodoVerifica = p.MetodoVerifica;
        c.TipoElemento = p.TipoElemento;
        c.Angolo = p.AngoliSezioni.empty() ? int16_t{0} : p.AngoliSezioni.front();
        c.IndicatoreInizio = p.NumElemIn;
        c.IndicatoreFine = p.NumElemFi;
        c.FiW = d;
        c.fck = p.fck;
        c.fyk = p.fyk;
        c.fcd = sldGoverna ? p.fcd : in.fcdSld;
        c.fydStaffe = sldGoverna ? p.fywd : in.fywdSld;
        c.fydFerri = sldGoverna ? p.fyd : in.fydSld;
        c.FiL = p.DiametroLong;
        c.PassoMin = p.PassoMin;
        c.PassoIniz = p.PassoMax;
        c.PassoStep = p.PassoArrotondamento;
        c.L = p.Luci.empty() ? L : p.Luci.front();
        // Start and maximum are the same, so the re-check keeps the strut angle of the base
        // design; 1 is the fallback when there is none.
        c.CtgTetaIniz = c.CtgTetaMax = out.Base.Zone.CtgTeta1 > 0.0f ? out.Base.Zone.CtgTeta1 : 1.0f;
        c.AreaLongTorsione = p.AreaLongTorsione;
        c.PassoUtente = p.PassoEstremitaUtente;
        c.MuDeltaPl = p.DuttilitaPlastica;
        c.fcd2 = in.fcdSld;
        c.fyd2 = in.fywdSld;
        c.Classe = p.CodiceDuttilita;
        c.Confinamento2 = 1;
        c.FlagDir1 = out.Base.VerificaDirezione1;
        c.FlagDir2 = out.Base.VerificaDirezione2;
        c.ZonaCritica = p.FlagDissipativo;
        c.FlagSingola = 0;
        c.FlagTorsione = p.FlagTorsione;
        c.Raddoppio1 = c.Raddoppio2 = (p.FlagRaddoppio1 == 1 || p.FlagRaddoppio2 == 1) ? 1 : 0;
        c.Confinamento1 = 1;
        c.SoppressioneDir2 = p.SopraElevazione;
        c.Salta = p.Esistente;
        c.Deroga = in.FlagDettagli;
        c.FlagPassoUtente = p.ApplicaPassoEstremita;
        c.FlagCiclico = p.ConSecondoInsieme;
        c.SecondaValutazione = p.SubdividiSld;
        c.Forma = out.Base.FormaSezione;
        c.nTratti = {nz};
        c.Bracci1 = out.Base.GambeAngolo0;
        c.Bracci2 = out.Base.GambeAngolo90;
        c.LunghezzeZone = {lunghezze};
        c.ArmTot = {e1.Min1};
        // Values at or above the limit mark a quantity that does not apply and are not real areas,
        // so they enter the check as 0.
        for (float& v : c.ArmTot[0])
            if (v >= LimiteNonApplicabile)
                v = 0.0f;
        c.AzioniA = {e1.TC};
        c.AzioniB = {e1.TD};
        c.AzioniC = sldGoverna ? TAzioni{e2.TC} : TAzioni{e1.TC};
        c.Passi = {s1};
        c.Sezioni = p.SezioniAsta;
        c.Sezioni.Num = 1;
        c.Nazionali = p.ParametriNazionali;
        // Works on a local copy; unlike in the design, the value is not written back to the
        // caller.
        float ctgT = p.CtgTetaCrea ? *p.CtgTetaCrea : 0.0f;
        TTaglioConciOut r;
        VerificaTaglioConciElemento(c, ctgT, r);
        // The re-check has one member, so each result matrix has its values in row 0. An empty
        // matrix gives an empty list.
        auto riga = [](const TMatS& m) { return m.empty() ? TVettS{} : m[0]; };
        // The re-check replaces the family it was run for. When the second design governs, these
        // are the base results, and the damage-limitation family takes the secondary outputs of
        // the same call; otherwise the damage-limitation family takes the primary outputs and the
        // base results stay.
        if (sldGoverna) {
            TFamigliaZone& b = out.Base.Zone;
            b.N = riga(r.N), b.TaglioZone1 = riga(r.V1), b.TaglioZone2 = riga(r.V2), b.Torsione = riga(r.T);
            b.TaglioB1 = riga(r.V1B), b.TaglioB2 = riga(r.V2B);
            b.ResistenzaZone1 = riga(r.VRTot1), b.ResistenzaZone2 = riga(r.VRTot2);
            b.TRd = riga(r.TRd), b.TRcd = riga(r.TRcd);
            b.Ciclica1 = riga(r.VRCiclico1), b.Ciclica2 = riga(r.VRCiclico2);
            b.CoeffZone1 = riga(r.Rapporto1), b.CoeffZone2 = riga(r.Rapporto2), b.CoeffZone3 = riga(r.RapportoT);
            b.CoeffZone5 = riga(r.RapportoCiclico1), b.CoeffZone6 = riga(r.RapportoCiclico2);
            b.CtgTeta1 = r.CtgTeta1, b.CtgTeta2 = r.CtgTeta2;
            out.Base.ValoriZone = b.N;
            sld.N = riga(r.NC), sld.TaglioZone1 = riga(r.V1C), sld.TaglioZone2 = riga(r.V2C);
            sld.ResistenzaZone1 = riga(r.VRTot1C), sld.ResistenzaZone2 = riga(r.VRTot2C);
            sld.CoeffZone1 = riga(r.Rapporto1C), sld.CoeffZone2 = riga(r.Rapporto2C);
            out.LunghezzeZone = lunghezze;
        } else {
            sld.N = riga(r.N), sld.TaglioZone1 = riga(r.V1), sld.TaglioZone2 = riga(r.V2), sld.Torsione = riga(r.T);
            sld.TaglioB1 = riga(r.V1B), sld.TaglioB2 = riga(r.V2B);
            sld.ResistenzaZone1 = riga(r.VRTot1), sld.ResistenzaZone2 = riga(r.VRTot2);
            sld.Bielle1 = riga(r.VRcd1), sld.Bielle2 = riga(r.VRcd2);
            sld.TRd = riga(r.TRd), sld.TRcd = riga(r.TRcd);
            sld.Ciclica1 = riga(r.VRCiclico1), sld.Ciclica2 = riga(r.VRCiclico2);
            sld.CoeffZone1 = riga(r.Rapporto1), sld.CoeffZone2 = riga(r.Rapporto2), sld.CoeffZone3 = riga(r.RapportoT);
            sld.CoeffZone5 = riga(r.RapportoCiclico1), sld.CoeffZone6 = riga(r.RapportoCiclico2);
            sld.CtgTeta1 = r.CtgTeta1, sld.CtgTeta2 = r.CtgTeta2;
            out.LunghezzeZone = out.Base.LunghezzeZone;
        }
        // A damage-limitation zone below 1 carries its code whichever pass
        // governed the stirrups, so that no failure passes unreported.
        for (std::size_t z = 0; z < sld.CoeffZone1.size(); ++z) {
            if (RapportoInsufficiente(sld.CoeffZone1[z]) ||
                (z < sld.CoeffZone2.size() && RapportoInsufficiente(sld.CoeffZone2[z])))
                out.CodiceTaglioSld = CodiceVerifica::TaglioNonVerificato;
            if (z < sld.CoeffZone3.size() && RapportoInsufficiente(sld.CoeffZone3[z]))
                out.CodiceTorsioneSld = CodiceVerifica::TorsioneNonVerificata;
            if ((z < sld.CoeffZone5.size() && RapportoInsufficiente(sld.CoeffZone5[z])) ||
                (z < sld.CoeffZone6.size() && RapportoInsufficiente(sld.CoeffZone6[z])))
                out.CodiceCiclicoSld = CodiceVerifica::TaglioCiclico;
        }
    }
    // Without a second design the family is still given one entry per zone, filled with 0, so that
    // readers can index it like the base results.
    if (!secondo) {
        out.LunghezzeZone = out.Base.LunghezzeZone;
        const std::size_t nz = out.Base.PassiZone.size();
        for (TVettS* v : {&sld.N, &sld.TaglioZone1, &sld.TaglioZone2, &sld.Torsione, &sld.TaglioB1, &sld.TaglioB2,
                          &sld.ResistenzaZone1, &sld.ResistenzaZone2, &sld.Bielle1, &sld.Bielle2, &sld.TRd, &sld.TRcd,
                          &sld.Ciclica1, &sld.Ciclica2, &sld.CoeffZone1, &sld.CoeffZone2, &sld.CoeffZone3, &sld.CoeffZone4,
                          &sld.CoeffZone5, &sld.CoeffZone6, &sld.Extra1, &sld.Extra2})
            v->resize(nz, 0.0f);
    }
    // The base layout takes the lengths settled above before it is copied and merged.
    out.Base.LunghezzeZone = out.LunghezzeZone;
    // The damage-limitation family merges on copies of the layout taken
    // before the base merge, so the base zone geometry is not changed by it.
    TProgettoStaffeOut copia;
    copia.Zone = sld;
    copia.PassiZone = out.Base.PassiZone;
    copia.AscisseZone = out.Base.AscisseZone;
    copia.LunghezzeZone = out.LunghezzeZone;
    copia.ValoriZone = sld.N;
    TProgetto::Accorpa(out.Base, p.Norma, p.EseguiVerificaTaglioTorsione, p.FlagTorsione, p.FlagAccorpa);
    // Taken again after the merge, so the lengths returned match the merged base zones.
    out.LunghezzeZone = out.Base.LunghezzeZone;
    // Merged by its own values and therefore possibly into other zones than the base. Only the
    // result arrays are taken back; the layout merged along with them is dropped.
    if (secondo) {
        TProgetto::Accorpa(copia, p.Norma, p.EseguiVerificaTaglioTorsione, p.FlagTorsione, p.FlagAccorpa);
        sld = copia.Zone;
    }
}

} // namespace checks
