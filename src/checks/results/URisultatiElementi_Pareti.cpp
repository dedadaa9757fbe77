#include "checks/results/URisultatiElementi_Pareti.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "checkdata/walls/UGeometriaPareteSismica.h"
#include "checkdata/records/UPareteGenericaBlocco.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UFerriRilevati.h"
#include "checks/sections/UFerriParete.h"
#include "checks/existing/UContributoConsolidamento.h"
#include "checks/existing/UIncrementiRinforzoTrave.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/existing/URotazioniCordaRinforzate.h"
#include "checks/frames/UVerificatoriCA.h"
#include "platform/vantor2/Consolidamento.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

float RisParF(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

std::string RisParFmt(const char* f, double v) { return FormatoNumeroRisultato(f, v); }

std::string RisParMsg(uint8_t codice) { return codice ? TestoCodicePareteAperture(codice) : std::string(); }

// A lintel end carries its marker in the first byte, where a pier section
// keeps the single of its height: a marker under a height that is not a
// tiny single is a lintel end (no section stands a fraction of a
// micrometre above the wall's base).
bool RisParTrave(const uint8_t* e)
{
    return e[PezzoTraveAperture::Tipo] == PezzoTraveAperture::MarcaTrave &&
           std::fabs(RisParF(e, PezzoPareteCA::Z)) < 1e-20f;
}

void RisParEspandi(TRisultatiElemento& r, int i, bool si = true) { r.Righe[static_cast<std::size_t>(i)].Espansa = si; }

// A safety-factor row: passed when the printed factor is at least 1 and
// the check's code is clear (the checker's verdict holds where a factor
// just above 1 prints as "1.00"); "Non sollecitato" without demand.
int RisParS(TRisultatiElemento& r, int padre, const char* f, double s, uint8_t codice)
{
    return AggiungiRigaFattoreCodice(r, padre, "S", s, codice != 0, RisParMsg(codice), f);
}

// The rows of one pier section.
// `limiteNu` is the normalised axial force a dissipative wall may reach
// (0 when none applies).
// `eps`: the section's strains where the record keeps them (null
// otherwise).
void RisParSezioneMaschio(TRisultatiElemento& r, int rs, const uint8_t* v, const uint8_t* c, int sezione,
                          double limiteNu, const TDeformazioniSezionePareteCA* eps = nullptr)
{
    namespace Z = PezzoPareteCA;
    r.Aggiungi(rs, "z [cm]", RisParFmt("%7.1f", RisParF(v, Z::Z)));
    if (c[Z::CodDati]) {
        r.Aggiungi(rs, "Dati", "Non verificabile", 1, RisParMsg(c[Z::CodDati]));
        return;
    }
    // Within the critical zone the shear and the details follow the
    // dissipative rules (amplified shear, confined edges).
    r.Aggiungi(rs, "Zona critica", v[Z::Critica] ? "Sì" : "No");
    const uint8_t cf = c[Z::CodFlessione];
    const int gf = r.Aggiungi(rs, "Flessione Composta", {}, EsitoCodiceGruppo(cf != 0));
    const int dp = r.Aggiungi(gf, "Direzione piano medio");
    r.Aggiungi(dp, "Nsd [daN]", RisParFmt("%11.0f", RisParF(v, Z::NEd)));
    r.Aggiungi(dp, "Nrd [daN]", RisParFmt("%11.0f", RisParF(v, Z::NRd)));
    r.Aggiungi(dp, "Msd [daNm]", RisParFmt("%11.2f", RisParF(v, Z::MEd) / 100.0));
    r.Aggiungi(dp, "Mrd [daNm]", RisParFmt("%11.2f", RisParF(v, Z::MRd) / 100.0));
    // Strains only where the check took them (a plane always reaches a
    // pivot strain: both 0 is none, as in files written before).
    if (eps && (eps->EpsCls != 0 || eps->EpsAcciaio != 0)) {
        r.Aggiungi(dp, "εcls [‰]", RisParFmt("%8.3f", eps->EpsCls));
        r.Aggiungi(dp, "εacc [‰]", RisParFmt("%8.3f", eps->EpsAcciaio));
    }
    // The in-plane factor at the section's N (no demand: no factor).
    const double med = RisParF(v, Z::MEd), mrd = RisParF(v, Z::MRd);
    const double sp = med > 0 ? mrd / med : 100000.0;
    RisParS(r, dp, "%11.2f", sp, EsitoCoefSic("%11.2f", sp, ">=", 1.0) ? 0 : cf);
    EsitoGruppoDaiFigli(r, dp);
    const int dq = r.Aggiungi(gf, "Direzione ortogonale piano medio");
    r.Aggiungi(dq, "Mrd [daNm]", RisParFmt("%11.2f", RisParF(v, Z::MRdFuoriPiano) / 100.0));
    if (eps && (eps->EpsClsFuoriPiano != 0 || eps->EpsAcciaioFuoriPiano != 0)) {
        r.Aggiungi(dq, "εcls [‰]", RisParFmt("%8.3f", eps->EpsClsFuoriPiano));
        r.Aggiungi(dq, "εacc [‰]", RisParFmt("%8.3f", eps->EpsAcciaioFuoriPiano));
    }
    // Across the wall the checker asks more than 1.001 of the factor.
    const float cq = RisParF(v, Z::CoeffFuoriPiano);
    RisParS(r, dq, "%11.2f", cq, cq > 1.001f ? 0 : cf);
    EsitoGruppoDaiFigli(r, dq);
    const int righe = v[Z::Righe];
    r.Aggiungi(gf, "Verticali",
               std::to_string(2 * righe) + "Ø" + std::to_string(v[Z::Fi]) + " (" + std::to_string(righe) +
                   " file, passo " + RisParFmt("%5.1f", RisParF(v, Z::Passo)) + " cm)");
    r.Aggiungi(gf, "As vert. [cm²]", RisParFmt("%7.2f", RisParF(v, Z::Area)));
    RisParS(r, gf, "%11.2f", RisParF(v, Z::CoeffFless), cf);

    const uint8_t ct = c[Z::CodTaglio];
    const int gt = r.Aggiungi(rs, "Taglio", {}, EsitoCodiceGruppo(ct != 0));
    r.Aggiungi(gt, "Vsd [daN]", RisParFmt("%5.2f", RisParF(v, Z::VEd)));
    r.Aggiungi(gt, "ε (amplificazione)", RisParFmt("%5.2f", RisParF(v, Z::Eps)));
    r.Aggiungi(gt, "Vrd [daN]", RisParFmt("%5.2f", RisParF(v, Z::VRd)));
    r.Aggiungi(gt, "Vrd,max [daN]", RisParFmt("%5.2f", RisParF(v, Z::VRdMax)));
    r.Aggiungi(gt, "Vrd_s [daN]", RisParFmt("%5.2f", RisParF(v, Z::VRds)));
    r.Aggiungi(gt, "cot θ", RisParFmt("%5.2f", RisParF(v, Z::Cot)));
    RisParS(r, gt, "%9.2f", RisParF(v, Z::CoeffTaglio), ct);

    const uint8_t cn = c[Z::CodSforzoNormale];
    const int gn = r.Aggiungi(rs, "Sforzo Assiale Normalizzato", {}, cn ? 1 : 0);
    const double nu = RisParF(v, Z::Nu);
    r.Aggiungi(gn, "νd", RisParFmt("%5.2f", nu));
    // The outcome as the limit over νd where the wall's class sets a limit
    // and the checker's code agrees with it (a limit of another rule keeps
    // the checker's word).
    const double sn = limiteNu > 0 && nu > 0 && std::isfinite(nu) ? limiteNu / nu : 0.0;
    const bool fattore = sn > 0 && (cn == 0 || cn == CodPareteCASforzoNormale) &&
                         (cn != 0) == !EsitoCoefSic("%5.2f", sn, ">=", 1.0);
    if (fattore) {
        r.Aggiungi(gn, "νd lim", RisParFmt("%5.2f", limiteNu));
        r.Aggiungi(gn, "Esito", RisParFmt("%5.2f", sn), cn ? 1 : 0, cn ? RisParMsg(cn) : std::string("Verifica OK"));
    } else
        r.Aggiungi(gn, "Esito", cn ? "NV" : "V", cn ? 1 : 0, cn ? RisParMsg(cn) : std::string("Verifica OK"));
    if (c[Z::CodSpessore])
        r.Aggiungi(rs, "Spessore minimo", "Non verificato", 1, RisParMsg(c[Z::CodSpessore]));
    const int d = r.Aggiungi(rs, "Dominio", "Visualizza");
    r.Righe[static_cast<std::size_t>(d)].Dominio = sezione;
}

// The rows of one lintel end.
void RisParEstremoTrave(TRisultatiElemento& r, int rs, const uint8_t* v, const uint8_t* c,
                        const TGeometriaBloccoCassero* blocco)
{
    namespace T = PezzoTraveAperture;
    namespace Z = PezzoPareteCA;
    if (c[Z::CodDati]) {
        r.Aggiungi(rs, "Dati", "Non verificabile", 1, RisParMsg(c[Z::CodDati]));
        return;
    }
    const uint8_t cf = c[Z::CodFlessione];
    const int gf = r.Aggiungi(rs, "Flessione", {}, EsitoCodiceGruppo(cf != 0));
    r.Aggiungi(gf, "Msd [daNm]", RisParFmt("%11.2f", RisParF(v, T::MEd) / 100.0));
    r.Aggiungi(gf, "Mrd [daNm]", RisParFmt("%11.2f", RisParF(v, T::MRd) / 100.0));
    // A block lintel's record counts its whole section's bars, in its
    // courses; an ordinary lintel's those of each face.
    const auto ferri = FerriLongitudinaliTrave(v, blocco);
    const std::string barre = std::to_string(v[T::NumLong]) + "Ø" + std::to_string(v[T::FiLong]);
    if (!BloccoTrave(v, blocco).Presente())
        r.Aggiungi(gf, "Longitudinali (per lato)", barre);
    else if (ferri.Coerente)
        r.Aggiungi(gf, "Longitudinali (sezione, " + std::to_string(ferri.Righe) + (ferri.Righe == 1 ? " corso)" : " corsi)"),
                   barre);
    else
        r.Aggiungi(gf, "Longitudinali (sezione)", barre);
    r.Aggiungi(gf, "As [cm²]", RisParFmt("%7.2f", RisParF(v, T::AreaLong)));
    RisParS(r, gf, "%11.2f", RisParF(v, T::CoeffFless), cf);
    const uint8_t ct = c[Z::CodTaglio];
    const int gt = r.Aggiungi(rs, "Taglio", {}, EsitoCodiceGruppo(ct != 0));
    r.Aggiungi(gt, "Vsd [daN]", RisParFmt("%5.2f", RisParF(v, T::VEd)));
    r.Aggiungi(gt, "Vrd [daN]", RisParFmt("%5.2f", RisParF(v, T::VRd)));
    r.Aggiungi(gt, "Vrd_s [daN]", RisParFmt("%5.2f", RisParF(v, T::VRds)));
    r.Aggiungi(gt, "Vrcd [daN]", RisParFmt("%5.2f", RisParF(v, T::VRcd)));
    // A block lintel has no stirrups: its links are the cores' vertical
    // bars, the block's bars a core at the cores' spacing, as its check
    // took them (and the sheet draws them).
    if (const auto bl = BloccoTrave(v, blocco); v[T::FiStaffe] > 0 && bl.Presente())
        r.Aggiungi(gt, "Verticali nei nuclei", std::to_string(bl.Barre) + "Ø" + std::to_string(v[T::FiStaffe]) + "/" +
                                                   RisParFmt("%5.1f", RisParF(v, T::PassoStaffe)) + " cm");
    else if (v[T::FiStaffe] > 0)
        r.Aggiungi(gt, "Staffe", "Ø" + std::to_string(v[T::FiStaffe]) + "/" +
                                     RisParFmt("%5.1f", RisParF(v, T::PassoStaffe)) + " cm");
    if (v[T::Accoppiamento]) {
        r.Aggiungi(gt, "Armatura diagonale", std::to_string(v[T::BarreDiag]) + "Ø" + std::to_string(v[T::FiDiag]) +
                                                 " per diagonale");
        // The hoops round each cage, as the sheet, the schedule and the bill
        // lay them; results written before the cages were kept have none.
        const auto gb = GabbieTraveDaRecord(v);
        if (gb.Presenti()) {
            r.Aggiungi(gt, "Staffe gabbie diagonali",
                       "Ø" + std::to_string(gb.FiStaffe) + "/" + RisParFmt("%.1f", gb.Passo) + " cm");
            r.Aggiungi(gt, "Gabbia (larghezza x altezza) [cm]",
                       RisParFmt("%.1f", gb.Larghezza) + " x " + RisParFmt("%.1f", gb.Altezza));
        } else
            r.Aggiungi(gt, "Staffe gabbie diagonali", "Non registrate", 1,
                       "Staffe delle gabbie diagonali non registrate: ripetere le verifiche delle pareti");
    }
    RisParS(r, gt, "%9.2f", RisParF(v, T::CoeffTaglio), ct);
}

// The bundles of inclined bars a designed pier of a wall with openings
// lays across its base (four bundles, as its design counts them) and
// their sliding resistance Vid against the share of the design shear the
// check asked of them: half, the rule the report prints; under the
// Eurocodes a quarter at a section above the wall's base (the pier's base
// at z > 0, on a sill), as the check takes it. None where the pier's base
// has no bundles.
// `v` the section's values, `x` the pier's design beside them.
void RisParInclinateMaschio(TRisultatiElemento& r, int rs, const uint8_t* v, const uint8_t* x, bool eurocodici)
{
    namespace X = PezzoMaschioAperture;
    namespace Z = PezzoPareteCA;
    if (x[X::Marca] != X::MarcaMaschio || x[X::BarreFascio] == 0 || x[X::FiIncl] == 0)
        return;
    const bool quarto = eurocodici && RisParF(v, Z::Z) > 0;
    const float quota = (quarto ? 0.25f : 0.5f) * std::fabs(RisParF(v, Z::VEd));
    const float vid = RisParF(x, X::Vid);
    const double sc = quota > 0 ? vid / quota : 100000.0;
    const int g = r.Aggiungi(rs, "Taglio Armatura inclinata", {}, EsitoFattoreSicurezza("%9.2f", sc));
    r.Aggiungi(g, "Inclinata alla base",
               std::to_string(4 * static_cast<int>(x[X::BarreFascio])) + "Ø" + std::to_string(x[X::FiIncl]));
    r.Aggiungi(g, "Angolo [°]", RisParFmt("%5.1f", RisParF(x, X::AngoloIncl)));
    r.Aggiungi(g, quarto ? "Vsd/4 [daN]" : "Vsd/2 [daN]", RisParFmt("%5.2f", quota));
    r.Aggiungi(g, "Vid [daN]", RisParFmt("%5.2f", vid));
    AggiungiRigaFattore(r, g, "S", sc,
                        quarto ? "Le barre inclinate alla base non portano un quarto del taglio di calcolo."
                               : "Le barre inclinate alla base non portano metà del taglio di calcolo.",
                        "%9.2f");
}

// One limit-state group of a piece; `nuova`: a designed wall's pieces,
// whose pier sections keep the pier's own design.
void RisParBlocco(TRisultatiElemento& r, int g, const TPezzoPareteCA& pz, int b, double limiteNu = 0,
                  bool nuova = false, bool eurocodici = false, const TGeometriaBloccoCassero* blocco = nullptr)
{
    static const char* const nomiMaschio[2] = {"Sezione inferiore", "Sezione superiore"};
    static const char* const nomiTrave[2] = {"Estremo sinistro", "Estremo destro"};
    for (int s = 0; s < 2; ++s) {
        const uint8_t* v = pz.Val[b][s];
        if (!v)
            continue;
        const int rs = r.Aggiungi(g, pz.Trave ? nomiTrave[s] : nomiMaschio[s]);
        r.Righe[static_cast<std::size_t>(rs)].Sezione = s + 1;
        if (pz.Trave)
            RisParEstremoTrave(r, rs, v, pz.Cod[b][s], blocco);
        else {
            TDeformazioniSezionePareteCA eps;
            if (pz.Deformazioni)
                eps = DeformazioniPezzoPareteCA(pz.Cod[b][s],
                                                s == 0 ? PezzoPareteCA::Sezione0 : PezzoPareteCA::Sezione1);
            else if (pz.DeformazioniElemento)
                eps = DeformazioniMaschioDaRecord(v);
            const bool conEps = pz.Deformazioni || pz.DeformazioniElemento;
            RisParSezioneMaschio(r, rs, v, pz.Cod[b][s], s, limiteNu, conEps ? &eps : nullptr);
            // The pier's design: in its element result (the newer kind), in
            // its entry of the regular block (a wall kept the older way), the
            // ultimate block's alone (the damage-state rows of a design run
            // read codes kept apart, not an entry).
            namespace X = PezzoMaschioAperture;
            if (s == 0 && !pz.Cod[b][s][PezzoPareteCA::CodDati]) {
                if (nuova)
                    RisParInclinateMaschio(r, rs, v, v + X::Base, eurocodici);
                else if (b == 0 && pz.Cod[0][0] == pz.Cod[0][1] &&
                         pz.Cod[0][0][X::BaseSezione0 + X::Marca] == X::MarcaMaschio)
                    RisParInclinateMaschio(r, rs, v, pz.Cod[b][0] + X::BaseSezione0, eurocodici);
            }
        }
    }
    EsitoGruppoDaiFigli(r, g);
}

// The service checks of a designed storey, kept with its first section:
// stresses and crack widths of the characteristic, frequent and
// quasi-permanent combinations, each where it ran.
void RisParEsercizio(TRisultatiElemento& r, const uint8_t* e, vantor::TNormativa normativa, const std::string& titolo = "Sle")
{
    namespace E = ElemPareteCA;
    const uint8_t* eff = e + E::Effettuate;
    static const char* const comb[3] = {"Caratteristica", "Frequente", "Quasi permanente"};
    const std::size_t te[3] = {E::TE_R, E::TE_F, E::TE_QP}, fe[3] = {E::Fess_R, E::Fess_F, E::Fess_QP};
    bool tens = false, fess = false;
    for (int c = 0; c < 3; ++c)
        tens = tens || eff[E::EffTens + c], fess = fess || eff[E::EffFess + c];
    if (!tens && !fess)
        return;
    const int g = r.Aggiungi(-1, titolo);
    if (tens) {
        const int gt = r.Aggiungi(g, normativa == vantor::TNormativa::DM2018 ? "Stato limite di limitazione delle tensioni" : "Stato Tensionale");
        for (int c = 0; c < 3; ++c) {
            if (!eff[E::EffTens + c])
                continue;
            const uint8_t* t = e + te[c];
            const int gc = r.Aggiungi(gt, comb[c]);
            // The block keeps N with the solver's sign (compression negative).
            r.Aggiungi(gc, "Nsd [daN]", RisParFmt("%9.0f", -RisParF(t, 0)));
            r.Aggiungi(gc, "Msdxz [daNm]", RisParFmt("%9.2f", RisParF(t, 4) / 100.0));
            r.Aggiungi(gc, "Msdxy [daNm]", RisParFmt("%9.2f", RisParF(t, 8) / 100.0));
            r.Aggiungi(gc, "σ C [daN/cm²]", RisParFmt("%8.2f", RisParF(t, 24)));
            r.Aggiungi(gc, "σ S [daN/cm²]", RisParFmt("%8.2f", RisParF(t, 20)));
            // A stress the combination sets no limit to (the bars' under
            // the quasi-permanent one) has none: "-", not a limit of 0.
            auto limite = [&](std::size_t off) {
                return RisParF(t, off) > 0 ? RisParFmt("%8.2f", RisParF(t, off)) : std::string("-");
            };
            r.Aggiungi(gc, "σ Clim [daN/cm²]", limite(16));
            r.Aggiungi(gc, "σ Slim [daN/cm²]", limite(12));
            const float sc = RisParF(t, 28);
            AggiungiRigaFattoreCodice(r, gc, "S", sc, t[36] != 1, TestoCodicePareteCA(CodPareteCATensioni));
            EsitoGruppoDaiFigli(r, gc);
        }
        EsitoGruppoDaiFigli(r, gt);
    }
    if (fess) {
        const int gf = r.Aggiungi(g, "Fessurazione");
        for (int c = 0; c < 3; ++c) {
            if (!eff[E::EffFess + c])
                continue;
            const uint8_t* f = e + fe[c];
            const int gc = r.Aggiungi(gf, comb[c]);
            r.Aggiungi(gc, "Nsd [daN]", RisParFmt("%9.0f", -RisParF(f, 0)));
            r.Aggiungi(gc, "Msdxz [daNm]", RisParFmt("%9.2f", RisParF(f, 4) / 100.0));
            r.Aggiungi(gc, "Msdxy [daNm]", RisParFmt("%9.2f", RisParF(f, 8) / 100.0));
            r.Aggiungi(gc, "Wk max [mm]", RisParFmt("%8.2f", RisParF(f, 12)));
            r.Aggiungi(gc, "Wk [mm]", RisParFmt("%8.2f", RisParF(f, 16)));
            const float sc = RisParF(f, 20);
            AggiungiRigaFattore(r, gc, "S", sc, TestoCodicePareteCA(CodPareteCAFessure));
            EsitoGruppoDaiFigli(r, gc);
        }
        EsitoGruppoDaiFigli(r, gf);
    }
    EsitoGruppoDaiFigli(r, g);
}

// The storey design's detailing findings (bars and ties against the
// preferences' and the code's limits): told, not failed, as the design
// keeps them; the steel against the norm's least and largest failed.
void RisParPrescrizioni(TRisultatiElemento& r, const uint8_t* cod)
{
    int g = -1;
    for (std::size_t b : {ByteProgParete::FiVertUtente, ByteProgParete::FiVertNorma, ByteProgParete::PassoVertUtente,
                          ByteProgParete::PassoVertNorma, ByteProgParete::QuantitaVertNorma,
                          ByteProgParete::QuantitaVertNecessNorma, ByteProgParete::FiOrizUtente,
                          ByteProgParete::FiOrizNorma, ByteProgParete::PassoOrizUtente, ByteProgParete::PassoOrizNorma,
                          ByteProgParete::QuantitaOrizNorma, ByteProgParete::FiLegature, ByteProgParete::NumLegature}) {
        const uint8_t c = cod[b];
        if (c == 0)
            continue;
        if (g < 0)
            g = r.Aggiungi(-1, "Prescrizioni di normativa");
        const std::string t = TestoCodiceProgettoParete(c);
        // The steel below the norm's least or above its largest fails the
        // piece (CodiciPezzoPareteSoddisfatti).
        const bool fallisce = b == ByteProgParete::QuantitaVertNorma || b == ByteProgParete::QuantitaVertNecessNorma ||
                              b == ByteProgParete::QuantitaOrizNorma;
        r.Aggiungi(g, t.empty() ? "Codice " + std::to_string(c) : t, fallisce ? "Non verificata" : "Segnalazione",
                   fallisce ? 1 : -1, t);
    }
}

// The chord rotation of a regular wall's pier under an assessment, as the
// block's run kept it in the pier's entry `e`: "Capacità deformazione"
// with the head and the foot, each with its section (1 the foot, 2 the
// head, as the pier's tabs number them), governing combination, N
// (compression positive), M, demand, capacity and their ratio. Nothing
// when the block did not check it. An end none of whose combinations could
// be checked has no demand: "-" for its numbers, and it fails nothing.
// `slo`: the operational limit's rotation (against θy), which the
// collapse block's entry keeps in a place of its own.
void AggiungiCapacitaDeformazioneMaschio(TRisultatiElemento& r, int padre, const uint8_t* e, bool slo = false)
{
    namespace Z = PezzoPareteCA;
    const std::size_t eseguita = slo ? Z::RotazioneSloEseguita : Z::RotazioneEseguita;
    const std::size_t esitoOff = slo ? Z::RotazioneSloEsito : Z::RotazioneEsito;
    const std::size_t piede = slo ? Z::RotazioneSlo0 : Z::Rotazione0;
    const std::size_t testa = slo ? Z::RotazioneSlo1 : Z::Rotazione1;
    if (!e || e[eseguita] != 1)
        return;
    const bool esito = e[esitoOff] != 0;
    const int g = r.Aggiungi(padre, "Capacità deformazione", {}, EsitoCodiceGruppo(!esito),
                             esito ? std::string() : "Verifica della capacità di deformazione non superata.");
    struct TEstremo {
        const char* nome;
        std::size_t base;
        int sezione;
    };
    for (const TEstremo& x : {TEstremo{"Testa", testa, 2}, TEstremo{"Piede", piede, 1}}) {
        const float comb = RisParF(e, x.base), N = RisParF(e, x.base + 4), M = RisParF(e, x.base + 8);
        const float dom = RisParF(e, x.base + 12), cap = RisParF(e, x.base + 16), S = RisParF(e, x.base + 20);
        const bool controllato = std::isfinite(comb) && comb >= 1;
        // An end without demand carries no mark; a factor that is not a
        // number fails.
        const int rs = r.Aggiungi(g, x.nome, {}, controllato ? EsitoFattoreSicurezza("%7.2f", S) : EsitoRigaSemplice);
        r.Righe[static_cast<std::size_t>(rs)].Sezione = x.sezione;
        r.Aggiungi(rs, "Num Sez", std::to_string(x.sezione));
        auto numero = [&](const char* f, double v) { return controllato && std::isfinite(v) ? RisParFmt(f, v) : std::string("-"); };
        r.Aggiungi(rs, "Num Cdc", controllato ? std::to_string(std::lround(comb)) : std::string("-"));
        r.Aggiungi(rs, "Nsd [daN]", numero("%7.0f", N));
        r.Aggiungi(rs, "Msd [daNm]", numero("%11.2f", M / 100.0));
        r.Aggiungi(rs, "Domanda", numero("%11.5f", dom));
        r.Aggiungi(rs, "Capacità", numero("%11.5f", cap));
        if (controllato)
            AggiungiRigaFattore(r, rs, "S", S, "Non verificato");
        else
            r.Aggiungi(rs, "S", "Non sollecitato", EsitoRigaSemplice, TestoNonSollecitato);
    }
    // The run's own outcome holds over the factors as printed.
    EsitoGruppoDaiFigli(r, g);
    if (!esito)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// "Capacità deformazione" of a layer of a designed wall (Circolare 2019
// C8.7.2.3: the chord-rotation demand against the capacity of the block's
// limit state), from its element result `e`: one record, N compression
// positive as stored, M at the base.
void AggiungiCapacitaDeformazioneStrato(TRisultatiElemento& r, int padre, const uint8_t* e)
{
    namespace B = BloccoCapDefParete;
    const uint8_t* b = e + ElemPareteCA::CapDef;
    const bool ok = e[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ElemPareteCA::CodCapDef] == 0;
    const int g = r.Aggiungi(padre, "Capacità deformazione", {}, EsitoCodiceGruppo(!ok),
                             ok ? std::string() : TestoCodicePareteCA(CodPareteCACapacitaDeformazione));
    r.Aggiungi(g, "Nsd [daN]", RisParFmt("%7.0f", RisParF(b, B::Nsd)));
    r.Aggiungi(g, "Msd [daNm]", RisParFmt("%11.2f", RisParF(b, B::Msd) / 100.0));
    r.Aggiungi(g, "Domanda [rad]", RisParFmt("%11.5f", RisParF(b, B::Domanda)));
    r.Aggiungi(g, "Capacità [rad]", RisParFmt("%11.5f", RisParF(b, B::ThetaU)));
    const float S = RisParF(b, B::Coeff);
    AggiungiRigaFattore(r, g, "S", S, "Non verificato");
    EsitoGruppoDaiFigli(r, g);
    if (!ok)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// "Duttilità (dettagli)": the confinement of the boundary elements
// (NTC 2018 (7.4.29), EN 1998-1 (5.20)): α ω_wd against
// 30 μ_ϕ (ν_d + ω_v) ε_sd bc/b0 − 0.035, V when the first is not less.
void AggiungiDuttilitaDettagliStrato(TRisultatiElemento& r, int padre, bool passata, const uint8_t* e)
{
    namespace B = BloccoDuttDettParete;
    const uint8_t* b = e + ElemPareteCA::DuttDett;
    const std::string msg =
        passata ? std::string() : TestoCodicePareteCA(CodPareteCADuttilitaDettagli);
    const int g = r.Aggiungi(padre, "Duttilità (dettagli)", {}, passata ? 0 : 1, msg);
    struct TRigaDett {
        const char* nome;
        const char* formato;
        std::size_t off;
    };
    static const TRigaDett righe[] = {
        {"α", "%9.2f", B::Alfa},        {"ω_wd", "%9.2f", B::OmegaWd}, {"ω_v", "%9.2f", B::OmegaV},
        {"μ_ϕ", "%9.2f", B::MuEd},      {"υ_d", "%9.3f", B::NuD},      {"ε_sd", "%9.4f", B::EpsSyd},
        {"bc", "%9.1f", B::Bc},         {"b0", "%9.1f", B::B0},        {"R1 (α·ω_wd)", "%9.4f", B::AlfaOmega},
        {"R2 (30·μ_ϕ·(υ_d+ω_v)·ε_sd·bc/b0-0.035)", "%9.4f", B::Richiesto},
    };
    for (const auto& x : righe)
        r.Aggiungi(g, x.nome, RisParFmt(x.formato, RisParF(b, x.off)));
    r.Aggiungi(g, "esito (R1 ≥ R2)", passata ? "V" : "NV", passata ? 0 : 1, msg);
}

// "Duttilità": the curvature ductility of the critical section, μ_ϕ
// available (φu over the equivalent φy) against the demand μ_Ed (NTC 2018
// (7.4.3), EN 1998-1 5.2.3.4); N compression positive as stored.
void AggiungiDuttilitaConfinamentoStrato(TRisultatiElemento& r, int padre, bool passata, const uint8_t* e)
{
    namespace B = BloccoDuttConfParete;
    const uint8_t* b = e + ElemPareteCA::DuttConf;
    const int g = r.Aggiungi(padre, "Duttilità", {}, EsitoCodiceGruppo(!passata),
                             passata ? std::string() : TestoCodicePareteCA(CodPareteCADuttilitaCurvatura));
    r.Aggiungi(g, "Nsd [daN]", RisParFmt("%7.0f", RisParF(b, B::Nsd)));
    r.Aggiungi(g, "ϕ_Y", RisParFmt("%11.2e", RisParF(b, B::PhiY)));
    r.Aggiungi(g, "ϕ_Ult", RisParFmt("%11.2e", RisParF(b, B::PhiU)));
    r.Aggiungi(g, "μ_ϕ", RisParFmt("%11.2f", RisParF(b, B::MuPhi)));
    r.Aggiungi(g, "μ_Ed", RisParFmt("%11.2f", RisParF(b, B::MuEd)));
    const float S = RisParF(b, B::Coeff);
    AggiungiRigaFattoreCodice(r, g, "S", S, !passata, "Non verificato");
    EsitoGruppoDaiFigli(r, g);
    if (!passata)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// The deformation capacity and the two ductility checks of a layer of a
// designed wall, under its block's group, in this order, each where the
// run made it; the run keeps them with the critical (lower) section, the
// upper one taken when only it holds them. None under an assessment,
// whose chord rotations are the assessment's own.
void AggiungiDuttilitaStrato(TRisultatiElemento& r, int padre, const TPezzoPareteCA& pz, int b)
{
    namespace E = ElemPareteCA;
    for (int s = 0; s < 2; ++s) {
        const uint8_t* e = pz.Val[b][s];
        if (!e)
            continue;
        const uint8_t* eff = e + E::Effettuate;
        if (!eff[E::EffCapDef] && !eff[E::EffDuttDett] && !eff[E::EffDuttConf])
            continue;
        const uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        if (eff[E::EffCapDef])
            AggiungiCapacitaDeformazioneStrato(r, padre, e);
        if (eff[E::EffDuttDett])
            AggiungiDuttilitaDettagliStrato(r, padre, cod[E::CodDuttDett] == 0, e);
        if (eff[E::EffDuttConf])
            AggiungiDuttilitaConfinamentoStrato(r, padre, cod[E::CodDuttConf] == 0, e);
        return;
    }
}

// A regular wall's pier whose operational limit's chord rotation the
// assessment checked.
bool RotazioneSloMaschio(const TPezzoPareteCA& pz)
{
    return pz.VoceSlc && pz.VoceSlc[PezzoPareteCA::RotazioneSloEseguita] == 1;
}

std::string RisParEstremo(int piano, int filo) { return "P=" + std::to_string(piano) + " F=" + std::to_string(filo); }

bool RisParSezioneOk(const uint8_t* e) { return e && (e[checkdata::TDatiOut_Elem::EsitoV] & 0x7F) == 1; }

} // namespace

std::vector<TPezzoPareteCA> PezziPareteCA(const checkdata::TParete& p)
{
    std::vector<TPezzoPareteCA> v;
    namespace Z = PezzoPareteCA;
    if (p.NewVer) {
        const checkdata::TPareteNew* blocchi[3] = {&p.New_Slu, &p.New_Slc, &p.New_Sld};
        // The pieces as the ultimate block lists them: pier sections in
        // pairs, then lintel ends in pairs.
        const auto& dop = p.New_Slu.DatiVer.DOP;
        int maschi = 0, travi = 0;
        for (std::size_t k = 0; k < dop.size(); k += 2) {
            TPezzoPareteCA pz;
            pz.Trave = RisParTrave(dop[k].data());
            pz.Numero = pz.Trave ? ++travi : ++maschi;
            v.push_back(pz);
        }
        const bool semplice = travi == 0 && maschi <= 1;
        // A wall of several panels one above another: its piers and lintels
        // counted panel by panel, each led by its panel ("P2 Maschio 1"), as
        // the report and the wall's sheet name them; `Numero` stays the
        // piece's place in the whole wall, where the record keeps its length.
        std::vector<int> pannello(v.size(), 0);
        bool pannelli = false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const uint8_t* e = dop[2 * i].data();
            namespace M = PezzoMaschioAperture;
            if (v[i].Trave)
                pannello[i] = e[PezzoTraveAperture::Pannello];
            else if (e[M::Base + M::Marca] == M::MarcaMaschio) {
                pannello[i] = e[M::Base + M::Pannello];
                v[i].DeformazioniElemento = true;
            } else if (semplice)
                v[i].DeformazioniElemento = true;
            pannelli = pannelli || pannello[i] > 0;
        }
        int mp = 0, tp = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            auto& pz = v[i];
            if (i > 0 && pannello[i] != pannello[i - 1])
                mp = tp = 0;
            const int n = pz.Trave ? ++tp : ++mp;
            pz.Nome = semplice ? "Strato 1"
                      : pannelli ? "P" + std::to_string(pannello[i] + 1) + " " + (pz.Trave ? "Trave " : "Maschio ") +
                                       std::to_string(n)
                                 : (pz.Trave ? "Trave " : "Maschio ") + std::to_string(pz.Numero);
            if (!pz.Trave && pz.Numero <= 10)
                pz.Lunghezza = semplice ? p.Luce : p.Luci_M2.Get<float>(4 * static_cast<std::size_t>(pz.Numero - 1));
            for (int b = 0; b < 3; ++b) {
                const auto& bl = *blocchi[b];
                if (!bl.Eseguita)
                    continue;
                for (int s = 0; s < 2; ++s) {
                    const std::size_t k = 2 * i + static_cast<std::size_t>(s);
                    // A block of another run (fewer entries, or a lintel
                    // where the ultimate block has a pier) is not this piece.
                    if (k >= bl.DatiVer.DOP.size() || RisParTrave(bl.DatiVer.DOP[k].data()) != pz.Trave)
                        continue;
                    pz.Val[b][s] = bl.DatiVer.DOP[k].data();
                    pz.Cod[b][s] = bl.DatiVer.DOP[k].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
                }
            }
            if (pz.Val[0][0])
                pz.Esito = RisParSezioneOk(pz.Val[0][0]) && (!pz.Val[0][1] || RisParSezioneOk(pz.Val[0][1])) ? EsitoPezzoSuperato : EsitoPezzoFallito;
        }
    } else {
        const checkdata::TPareteReg* blocchi[3] = {&p.Re_Slu, &p.Re_Slc, &p.Re_Sld};
        // The regular block holds ten pieces.
        const int n = std::min<int>(p.NumPezzi, 10);
        int maschi = 0, travi = 0;
        for (int k = 1; k <= n; ++k) {
            const uint8_t* e = p.Re_Slu.data() + checkdata::TPareteReg::OffSez(k);
            // A piece the block never received (an older file counting more):
            // nothing of it to show.
            if (p.Re_Slu.Get<uint8_t>(0) != 0 &&
                std::all_of(e, e + checkdata::TPareteReg::DimSez, [](uint8_t b) { return b == 0; }))
                break;
            TPezzoPareteCA pz;
            pz.Deformazioni = true;
            pz.Trave = RisParTrave(e + Z::Sezione0);
            pz.Numero = pz.Trave ? ++travi : ++maschi;
            pz.Nome = (pz.Trave ? "Trave " : "Maschio ") + std::to_string(pz.Numero);
            if (!pz.Trave)
                pz.Lunghezza = p.Luci_M2.Get<float>(4 * static_cast<std::size_t>(pz.Numero - 1));
            if (!pz.Trave && !RisParTrave(p.Re_Slc.data() + checkdata::TPareteReg::OffSez(k) + Z::Sezione0))
                pz.VoceSlc = p.Re_Slc.data() + checkdata::TPareteReg::OffSez(k);
            for (int b = 0; b < 3; ++b) {
                if (blocchi[b]->Get<uint8_t>(0) == 0)
                    continue;
                const uint8_t* eb = blocchi[b]->data() + checkdata::TPareteReg::OffSez(k);
                if (RisParTrave(eb + Z::Sezione0) != pz.Trave)
                    continue;
                pz.Val[b][0] = eb + Z::Sezione0;
                pz.Val[b][1] = eb + Z::Sezione1;
                pz.Cod[b][0] = pz.Cod[b][1] = eb;
            }
            // A pier whose chord rotation the assessment found short fails
            // in its tab as in its tree.
            const bool rotazioneKo = e[Z::RotazioneEseguita] == 1 && e[Z::RotazioneEsito] == 0;
            if (pz.Val[0][0])
                pz.Esito = e[Z::Esito] != 0 && !rotazioneKo ? EsitoPezzoSuperato : EsitoPezzoFallito;
            v.push_back(pz);
        }
    }
    if (v.empty()) {
        TPezzoPareteCA pz;
        pz.Nome = p.NewVer ? "Strato 1" : "Maschio 1";
        pz.Lunghezza = p.Luce;
        v.push_back(pz);
    }
    return v;
}

std::vector<TLivelloStratoPareteCA> LivelliStratoPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p)
{
    std::vector<TLivelloStratoPareteCA> v;
    checkdata::TDatiPareteSismica geo;
    try {
        checkdata::GeneraGeometriaPareteSismica(m, p, geo);
    } catch (const std::exception&) {
        return v;
    }
    for (const auto& liv : geo.Liv) {
        TLivelloStratoPareteCA l;
        l.Altezza = liv.Altezza;
        // The level's first cut lies 5 cm above its foot.
        l.QuotaBase = liv.RifSol.empty() ? std::numeric_limits<double>::quiet_NaN()
                                         : static_cast<double>(liv.RifSol.front().PtB.Z) - liv.RifSol.front().Quota;
        v.push_back(l);
    }
    return v;
}

TRisultatiElemento RisultatiPareteRegolareCA(const checkdata::TParete& p, const TNormaRisultati& n, int pezzo,
                                            std::vector<std::string>* schede, std::vector<int>* esitiSchede,
                                            const std::vector<TLivelloStratoPareteCA>* livelli,
                                            const std::vector<std::string>* avvisi,
                                            const std::vector<int>* avvisiTrave,
                                            const TGeometriaBloccoCassero* blocco)
{
    const auto pezzi = PezziPareteCA(p);
    if (schede) {
        schede->clear();
        for (const auto& pz : pezzi)
            schede->push_back(pz.Nome);
    }
    if (esitiSchede) {
        esitiSchede->clear();
        for (const auto& pz : pezzi)
            esitiSchede->push_back(pz.Esito);
    }
    pezzo = std::clamp(pezzo, 0, static_cast<int>(pezzi.size()) - 1);
    const auto& pz = pezzi[static_cast<std::size_t>(pezzo)];

    TRisultatiElemento r;
    r.Titolo = "Parete C.A.";
    if (pz.Trave)
        r.Sezioni = {"Estremo sinistro", "Estremo destro"};
    else
        r.Sezioni = {"Sezione inferiore", "Sezione superiore"};
    const int dati = r.Aggiungi(-1, "Dati");
    RisParEspandi(r, dati);
    r.Aggiungi(dati, "Estremo iniziale", RisParEstremo(p.PNi, p.Ni));
    r.Aggiungi(dati, "Estremo finale", RisParEstremo(p.PNf, p.Nf));
    r.Aggiungi(dati, "Spessore [cm]", RisParFmt("%7.0f", p.Spess));
    r.Aggiungi(dati, "Cop", RisParFmt("%5.1f", p.Cop));
    if (p.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    if (avvisi && !avvisi->empty()) {
        // A lintel's warning on its own piece; the wall's on every one.
        std::vector<const std::string*> qui;
        for (std::size_t i = 0; i < avvisi->size(); ++i) {
            const int t = avvisiTrave && i < avvisiTrave->size() ? (*avvisiTrave)[i] : 0;
            if (t <= 0 || (pz.Trave && pz.Numero == t))
                qui.push_back(&(*avvisi)[i]);
        }
        if (!qui.empty()) {
            const int a = r.Aggiungi(-1, "Avvisi armature", {}, 1);
            RisParEspandi(r, a);
            for (const auto* t : qui)
                r.Aggiungi(a, *t, "Da verificare", 1, *t);
        }
    }
    if (pz.Trave) {
        const uint8_t* v = pz.Val[0][0];
        if (v) {
            r.Aggiungi(dati, "Luce [cm]", RisParFmt("%7.0f", RisParF(v, PezzoTraveAperture::Luce)));
            r.Aggiungi(dati, "Altezza [cm]", RisParFmt("%7.0f", RisParF(v, PezzoTraveAperture::Altezza)));
        }
    } else if (pz.Lunghezza > 0) {
        r.Aggiungi(dati, "Lunghezza [cm]", RisParFmt("%7.0f", pz.Lunghezza));
    }
    // The layer of a designed wall spans the levels of its storey piece,
    // from the foot of the lowest to the head of the highest.
    if (p.NewVer && !pz.Trave && pezzi.size() == 1) {
        std::string h = "-", q = "-";
        if (livelli && !livelli->empty() && std::isfinite(livelli->front().QuotaBase)) {
            const auto& a = livelli->front();
            const auto& b = livelli->back();
            const double testa = std::isfinite(b.QuotaBase) ? b.QuotaBase + b.Altezza : a.QuotaBase + a.Altezza;
            h = RisParFmt("%7.0f", testa - a.QuotaBase);
            q = RisParFmt("%7.0f", a.QuotaBase);
        }
        r.Aggiungi(dati, "Altezza [cm]", h);
        r.Aggiungi(dati, "Quota base [cm]", q);
    }
    // The normalised axial force a dissipative wall may reach (NTC 2018
    // §7.4.4.5.2.1: 0.40 CD"B", 0.35 CD"A"; EN 1998-1 5.4.3.4.1(2),
    // 5.5.3.4.2(1)); a designed wall the generation left non-seismic has none.
    const double limiteNu = p.NewVer && !p.Sismica       ? 0.0
                            : n.ClasseDuttilita == 1 ? 0.35
                            : n.ClasseDuttilita == 2 ? 0.40
                                                     : 0.0;
    if (n.Esistente) {
        const char* el = p.TipoElementoPGA == checkdata::TEPGA_Fragile   ? "Fragile"
                         : p.TipoElementoPGA == checkdata::TEPGA_Duttile ? "Duttile"
                                                                          : "Non elaborato";
        r.Aggiungi(dati, "Elemento", el);
        const bool nuova = n.Normativa == vantor::TNormativa::DM2008 || n.Normativa == vantor::TNormativa::DM2018;
        if (!nuova) {
            r.Aggiungi(dati, "PGA dl", p.PGALamda_SldRig.AsString());
            r.Aggiungi(dati, "PGA ds", p.PGALamda_Slv.AsString());
        } else {
            r.Aggiungi(dati, "PGA Slv", p.PGALamda_Slv.AsString());
            r.Aggiungi(dati, "PGA Sld", p.PGALamda_SldRig.AsString());
            // The operational limit's step checks the piers' chord
            // rotation whether or not the collapse check ran.
            if (pz.Val[1][0])
                r.Aggiungi(dati, "PGA Slc", p.PGALamda_Slc.AsString());
            if (pz.Val[1][0] || RotazioneSloMaschio(pz))
                r.Aggiungi(dati, "PGA Slo", p.PGALamda_Slo.AsString());
            if (pz.Val[2][0])
                r.Aggiungi(dati, "PGA Sld res", p.PGALamda_SldRes.AsString());
        }
    }
    // A layer of a designed wall: the bars its design laid, as its lower
    // section keeps them (the vertical bars either uniform over the layer
    // or closer in the confined edges than in the inner zone).
    checkdata::TDatiArm aoStrato{}, avStrato{};
    // (A pier of a wall with openings keeps its own design, at its sections.)
    namespace MA = PezzoMaschioAperture;
    if (p.NewVer && !pz.Trave && pezzi.size() == 1 && pz.Val[0][0] &&
        pz.Val[0][0][MA::Base + MA::Marca] != MA::MarcaMaschio) {
        std::memcpy(&aoStrato, pz.Val[0][0] + ElemPareteCA::ArmOr, sizeof aoStrato);
        std::memcpy(&avStrato, pz.Val[0][0] + ElemPareteCA::ArmV, sizeof avStrato);
    }
    const auto barre = [](int fi, double passo) {
        return "Ø" + std::to_string(fi) + "/" + RisParFmt("%5.1f", passo) + " cm";
    };
    // The horizontal bars a storey's design added at the wall's (or the
    // pier's) ends, where it laid them: diameter, spacing, their reach
    // along the wall and their height.
    const auto infittimento = [&](int go, const TInfittimentoBordiPareteCA& b) {
        if (b.Diametro > 0 && b.Presente())
            r.Aggiungi(go, "Infittimento ai bordi",
                       "Ø" + std::to_string(b.Diametro) + "/" + RisParFmt("%5.1f", b.Interasse) + "x" +
                           std::to_string(std::lround(b.PresenzaSx ? b.SviluppoSx : b.SviluppoDx)) + "H" + "x" +
                           std::to_string(std::lround(b.SviluppoVerticale)) + "V" + " cm");
    };
    // A pier of a designed wall with openings keeps its own design beside
    // its lower section: in its element result (the newer kind) or in its
    // entry of the regular block.
    const uint8_t* maschioAp = nullptr;
    const uint8_t* x = nullptr;
    TInfittimentoBordiPareteCA bordiMaschio;
    if (!pz.Trave && pz.Val[0][0]) {
        if (p.NewVer && pz.Val[0][0][MA::Base + MA::Marca] == MA::MarcaMaschio) {
            maschioAp = pz.Val[0][0];
            x = maschioAp + MA::Base;
            bordiMaschio = BordiMaschioDaRecord(maschioAp, true);
        } else if (!p.NewVer && pz.Cod[0][0] && pz.Cod[0][0][MA::BaseSezione0 + MA::Marca] == MA::MarcaMaschio) {
            maschioAp = pz.Val[0][0];
            x = pz.Cod[0][0] + MA::BaseSezione0;
            bordiMaschio = BordiMaschioDaRecord(pz.Cod[0][0], false);
        }
    }
    if (maschioAp) {
        // The bars the pier's own design laid, as its lower section keeps them.
        namespace Z = PezzoPareteCA;
        const int ga = r.Aggiungi(-1, "Armatura");
        const int go = r.Aggiungi(ga, "Orizzontale");
        RisParEspandi(r, go);
        if (x[MA::FiOrizz] > 0)
            r.Aggiungi(go, "Longitudinali", barre(x[MA::FiOrizz], RisParF(x, MA::PassoOrizz)));
        infittimento(go, bordiMaschio);
        if (maschioAp[Z::Fi] > 0)
            r.Aggiungi(ga, "Verticale", barre(maschioAp[Z::Fi], RisParF(maschioAp, Z::Passo)));
        if (x[MA::BarreFascio] > 0 && x[MA::FiIncl] > 0)
            r.Aggiungi(ga, "Inclinata alla base",
                       std::to_string(4 * static_cast<int>(x[MA::BarreFascio])) + "Ø" + std::to_string(x[MA::FiIncl]));
    } else if (aoStrato.DiametroProgetto > 0 || avStrato.DiametroProgetto > 0) {
        const int ga = r.Aggiungi(-1, "Armatura");
        const int go = r.Aggiungi(ga, "Orizzontale");
        RisParEspandi(r, go);
        if (aoStrato.DiametroProgetto > 0)
            r.Aggiungi(go, "Longitudinali", barre(aoStrato.DiametroProgetto, aoStrato.Interax));
        infittimento(go, LeggiBloccoInfittimentoBordi(pz.Val[0][0] + ElemPareteBordi::Blocco));
        if (avStrato.DiametroProgetto > 0 && avStrato.DiamProg_BlocInt == 0) {
            r.Aggiungi(ga, "Verticale", barre(avStrato.DiametroProgetto, avStrato.Interax));
        } else if (avStrato.DiametroProgetto > 0) {
            r.Aggiungi(ga, "Verticale - zona confinata", barre(avStrato.DiametroProgetto, avStrato.Interax));
            r.Aggiungi(ga, "Verticale - zona interna", barre(avStrato.DiamProg_BlocInt, avStrato.Interax_BlocInt));
        }
    } else if (!pz.Trave && (p.Arm_Orizz.DiametroProgetto > 0 || p.Arm_Vert.DiametroProgetto > 0)) {
        // The wall's designed bars (a pier's vertical bars are in its sections).
        const int ga = r.Aggiungi(-1, "Armatura");
        const int go = r.Aggiungi(ga, "Orizzontale");
        RisParEspandi(r, go);
        if (p.Arm_Orizz.DiametroProgetto > 0)
            r.Aggiungi(go, "Longitudinali", "Ø" + std::to_string(p.Arm_Orizz.DiametroProgetto) + "/" +
                                                RisParFmt("%5.1f", p.Arm_Orizz.Interax) + " cm");
        if (p.Arm_Vert.DiametroProgetto > 0)
            r.Aggiungi(ga, "Verticale", "Ø" + std::to_string(p.Arm_Vert.DiametroProgetto) + "/" +
                                            RisParFmt("%5.1f", p.Arm_Vert.Interax) + " cm");
    }
    // The least thickness of a dissipative wall, when a section missed it.
    if (!pz.Trave)
        for (int s = 0; s < 2; ++s)
            if (pz.Cod[0][s] && pz.Cod[0][s][PezzoPareteCA::CodSpessore]) {
                const uint8_t c = pz.Cod[0][s][PezzoPareteCA::CodSpessore];
                const int g = r.Aggiungi(-1, "Controllo Spessore", {}, 1);
                r.Aggiungi(g, "Esito", "-", 1, RisParMsg(c));
                break;
            }
    // The damage block holds the storey design's damage-state check in a
    // new building, the assessment's damage resistance in an existing one.
    const char* const nomiBlocco[3] = {nullptr, "Slc", n.Esistente ? "Sld res" : "Sld"};
    for (int b = 0; b < 3; ++b) {
        // The operational limit between the collapse and the damage
        // states: a pier's chord rotation against its rotation at yield.
        if (b == 2 && n.Esistente && RotazioneSloMaschio(pz)) {
            const int g = r.Aggiungi(-1, "Slo");
            RisParEspandi(r, g);
            AggiungiCapacitaDeformazioneMaschio(r, g, pz.VoceSlc, true);
            EsitoGruppoDaiFigli(r, g);
        }
        if (!pz.Val[b][0] && !pz.Val[b][1])
            continue;
        const int g = r.Aggiungi(-1, b == 0 ? DidascaliaStatoLimite(n) : std::string(nomiBlocco[b]));
        RisParEspandi(r, g, b == 0);
        RisParBlocco(r, g, pz, b, limiteNu, p.NewVer, n.Normativa == vantor::TNormativa::Eurocodici, blocco);
        if (p.NewVer && !pz.Trave && !n.Esistente) {
            AggiungiDuttilitaStrato(r, g, pz, b);
            EsitoGruppoDaiFigli(r, g);
        }
        // An assessment's chord rotation of the block's limit state (¾ θu
        // at SLV, θu at SLC, θy at SLD), kept with the regular wall's pier.
        if (n.Esistente && !p.NewVer && !pz.Trave) {
            AggiungiCapacitaDeformazioneMaschio(r, g, pz.Cod[b][0]);
            EsitoGruppoDaiFigli(r, g);
        }
    }
    // A regular wall's piece of a design run keeps its damage-state
    // sections in its ultimate entry, beside the ultimate ones (its damage
    // block is an assessment's): shown as that block would be when the
    // check ran, or when its codes tell it failed or was not made. The
    // bending and shear codes are the piece's own.
    if (!p.NewVer && pz.Cod[0][0] && !pz.Val[2][0] && !pz.Val[2][1]) {
        namespace Z = PezzoPareteCA;
        const uint8_t* e = pz.Cod[0][0];
        const uint8_t cf = e[PezzoMaschioAperture::CodSldRegolare];
        const uint8_t ct = e[PezzoMaschioAperture::CodTaglioSldRegolare];
        if (e[Z::Effettuate + ElemPareteCA::EffSld] != 0 || cf != 0 || ct != 0) {
            TPezzoPareteCA q = pz;
            // Its codes are the few bytes below, not a piece entry: no
            // strains to read beside them.
            q.Deformazioni = false;
            uint8_t cod[2][8] = {};
            for (int k = 0; k < 2; ++k) {
                cod[k][Z::CodFlessione] = cf;
                cod[k][Z::CodTaglio] = ct;
                q.Val[2][k] = e + (k == 0 ? Z::SezioneSld0 : Z::SezioneSld1);
                q.Cod[2][k] = cod[k];
            }
            const int g = r.Aggiungi(-1, "Sld");
            RisParEspandi(r, g, false);
            RisParBlocco(r, g, q, 2, 0, false, false, blocco);
        }
    }
    // A designed storey (a wall of the newer kind without openings) keeps
    // its service checks and detailing findings with its first section;
    // the piers and lintels of a wall with openings with each of their
    // sections.
    if (p.NewVer && pz.Val[0][0]) {
        auto servizio = [](const uint8_t* e) {
            if (!e)
                return false;
            for (std::size_t c = 0; c < 6; ++c)
                if (e[ElemPareteCA::Effettuate + ElemPareteCA::EffTens + c])
                    return true;
            return false;
        };
        if (servizio(pz.Val[0][1])) {
            static const char* const nomiM[2] = {"Sle - Sezione inferiore", "Sle - Sezione superiore"};
            static const char* const nomiT[2] = {"Sle - Estremo sinistro", "Sle - Estremo destro"};
            for (int s = 0; s < 2; ++s)
                RisParEsercizio(r, pz.Val[0][s], n.Normativa, pz.Trave ? nomiT[s] : nomiM[s]);
        } else
            RisParEsercizio(r, pz.Val[0][0], n.Normativa);
        if (!pz.Trave)
            RisParPrescrizioni(r, pz.Cod[0][0]);
    }
    // A regular wall's piece entry keeps the same service blocks (the worse
    // of its two sections) at its own offsets: shown as the newer kind's.
    if (!p.NewVer && pz.Cod[0][0]) {
        checkdata::TDatiOut_Elem el{};
        std::memcpy(el.data() + ElemPareteCA::TE_R, pz.Cod[0][0] + PezzoPareteCA::TensioniSle, 3 * 40);
        std::memcpy(el.data() + ElemPareteCA::Fess_R, pz.Cod[0][0] + PezzoPareteCA::FessureSle, 3 * 28);
        std::memcpy(el.data() + ElemPareteCA::Effettuate, pz.Cod[0][0] + PezzoPareteCA::Effettuate, 16);
        RisParEsercizio(r, el.data(), n.Normativa);
        // A pier of a wall with openings: its bars against the user's
        // limits, as the newer kind's findings.
        if (!pz.Trave) {
            ScriviCodiciLimitiUtenteMaschio(el.data(), true, CodiciLimitiUtenteMaschio(pz.Cod[0][0], false));
            RisParPrescrizioni(r, el.data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer);
        }
    }
    if (!pz.Val[0][0] && !pz.Val[0][1])
        r.Aggiungi(-1, "Esito", p.EsitoVerifica == checkdata::EV_OK ? "Verificata" : "Non verificata",
                   p.EsitoVerifica == checkdata::EV_OK ? 0 : 1,
                   "Il risultato non conserva le verifiche di questo pezzo della parete.");
    return r;
}

bool BloccoCasseroPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p, TGeometriaBloccoCassero& g)
{
    if (p.Mater != checkdata::MatCA || p.Elem.Id.size() < 2)
        return false;
    int piano = 0, num = 0;
    nubrel::TMur w;
    try {
        w = m.Muri.getMuroGlob(p.Elem.Id[1].Glob, piano, num);
    } catch (const std::exception&) {
        return false;
    }
    if (w.TipoMuraturaArmata <= 0 || w.TipoMuraturaArmata > m.TipiMuraturaArmata.numTipi())
        return false;
    const auto& t = m.TipiMuraturaArmata.get_tipo(w.TipoMuraturaArmata);
    return t.Tipo == vantor2::TTipoMuraturaArmata::TipoBloccoCassero && GeometriaBloccoCassero(t.Cassero, g) == 0;
}

std::vector<std::string> AvvisiArmaturePareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                std::vector<int>* travi)
{
    if (travi)
        travi->clear();
    IFontiFerriParete* fonti = FontiFerriPareteDistinte();
    if (!fonti || p.Mater != checkdata::MatCA || !p.NewVer || p.EsitoVerifica == checkdata::EV_None)
        return {};
    TGrafFerriParete d;
    try {
        fonti->GraficizzazioneParete(m, p, false, d);
    } catch (const vantor::EMovra&) {
        // A wall whose bars cannot be laid says so on its sheet.
        return {};
    }
    if (travi) {
        *travi = d.AvvisiTrave;
        travi->resize(d.Avvisi.size(), 0);
    }
    return d.Avvisi;
}

bool PareteRisultatiGenerica(const checkdata::TParete& p)
{
    return p.FormaGenerica && !p.NewVer &&
           (p.Ge_slu.Get<uint8_t>(checkdata::TPareteGen::Eseguita) != 0 || p.Re_Slu.Get<uint8_t>(0) == 0);
}

TRisultatiElemento RisultatiPareteGenericaCA(const checkdata::TParete& p, const TNormaRisultati& n)
{
    TRisultatiElemento r;
    r.Titolo = "Parete Generica in C.A.";
    const int dati = r.Aggiungi(-1, "Dati");
    RisParEspandi(r, dati);
    r.Aggiungi(dati, "Estremo iniziale", RisParEstremo(p.PNi, p.Ni));
    r.Aggiungi(dati, "Estremo finale", RisParEstremo(p.PNf, p.Nf));
    r.Aggiungi(dati, "Luce [cm]", std::to_string(std::lround(p.Luce)));
    r.Aggiungi(dati, "Spessore [cm]", RisParFmt("%7.2f", p.Spess));
    if (p.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    using G = checkdata::TPareteGen;
    // `progetto`: a finding of the bars' design (their amount, layout and
    // the user's limits), which a check on given bars does not make.
    struct TVoceGen {
        G::Codice c;
        const char* testo;
        bool progetto;
    };
    static const TVoceGen voci[] = {
        {G::byte_Ris_Prog_Vert, "Progetto dell'armatura verticale", true},
        {G::byte_Ris_Prog_Orizz, "Progetto dell'armatura orizzontale", true},
        {G::byte_PercArmVert_Sup_PrescrNorm, "Percentuale di armatura verticale", true},
        {G::byte_PercArmOrizz_Sup_PrescrNorm, "Percentuale di armatura orizzontale", true},
        {G::byte_NotPossibleDispArmVert_Comptbl_PrescrNorm, "Disposizione dell'armatura verticale", true},
        {G::byte_NotPossibleDispArmOrizz_Comptbl_PrescrNorm, "Disposizione dell'armatura orizzontale", true},
        {G::byte_DiametroArmOrizz_Magg_DefUtente, "Diametro dell'armatura orizzontale", true},
        {G::byte_DiametroArmVert_Magg_DefUtente, "Diametro dell'armatura verticale", true},
        {G::byte_ControlloTensioneCls, "Tensione CLS", false},
        {G::byte_ControlloTensioneTau_yx, "Tensione di taglio", false},
        {G::byte_ControlloTensioni, "Capacità della sezione", false},
        {G::byte_InteraxArmOrizz_Minore_DefUtente, "Interasse dell'armatura orizzontale", true},
        {G::byte_InteraxArmVert_Minore_DefUtente, "Interasse dell'armatura verticale", true},
    };
    const G* blocchi[3] = {&p.Ge_slu, &p.Ge_slc, &p.Ge_sld};
    static const char* const nomi[3] = {nullptr, "Slc", "Sld res"};
    bool alcuno = false;
    for (int b = 0; b < 3; ++b) {
        const G& g = *blocchi[b];
        if (g.Get<uint8_t>(G::Eseguita) == 0)
            continue;
        alcuno = true;
        const int gr = r.Aggiungi(-1, b == 0 ? DidascaliaStatoLimite(n) : std::string(nomi[b]));
        RisParEspandi(r, gr, b == 0);
        // The grids the block was checked on and where they came from: an
        // existing wall's found bars, or the code's least where none were
        // found, or bars designed for the demand.
        namespace PG = checkdata::ParGen;
        const uint8_t fiV = g.Get<uint8_t>(PG::Vert + PG::Fi), fiO = g.Get<uint8_t>(PG::Orizz + PG::Fi);
        const uint8_t origine = g.Get<uint8_t>(PG::OrigineBarre);
        const bool date = origine == PG::BarreRilevate || origine == PG::BarreMinime;
        if (fiV > 0 || fiO > 0) {
            const std::string barre = "Ø" + std::to_string(fiV) + "/" +
                                      RisParFmt("%.1f", g.Get<float>(PG::Vert + PG::Passo)) + " vert., Ø" +
                                      std::to_string(fiO) + "/" +
                                      RisParFmt("%.1f", g.Get<float>(PG::Orizz + PG::Passo)) + " orizz.";
            const char* da = origine == PG::BarreRilevate ? " (rilevate)"
                             : origine == PG::BarreMinime ? " (minime di norma)"
                                                          : " (progettate)";
            std::string nota;
            if (origine == PG::BarreMinime) {
                nota = NotaFerriMinimiPareteCA() + ".";
                nota[0] = 'P';
            } else if (origine == PG::BarreRilevate)
                nota = "Parete esistente verificata, in ogni direzione, sulla griglia più debole dei ferri rilevati.";
            r.Aggiungi(gr, "Armature", barre + da, -1, nota);
        }
        // Refused before any check: the checks of its stresses were never
        // made, so none of them reads as passed.
        const bool rifiutata = PareteGenericaRifiutata(g);
        for (const auto& v : voci) {
            const uint8_t c = g.Cod(v.c);
            if (rifiutata && !v.progetto) {
                r.Aggiungi(gr, v.testo, "Non eseguita", -1, "Parete rifiutata prima della verifica.");
                continue;
            }
            // Nor was any bar designed: the refusal alone, in its row.
            if (rifiutata && !date && v.c != G::byte_Ris_Prog_Vert)
                continue;
            // Bars found on site, or the code's least, were checked, not
            // designed: no design finding reads as passed; one that holds a
            // code (the check refused) is shown as the check of those bars.
            if (date && v.progetto) {
                if (c)
                    r.Aggiungi(gr,
                               origine == PG::BarreRilevate ? "Verifica sulle armature rilevate"
                                                            : "Verifica sulle armature minime di norma",
                               "Non verificato", 1, TestoCodiceLastraParete(c));
                continue;
            }
            r.Aggiungi(gr, v.testo, c ? "Non verificato" : "Verificato", c ? 1 : 0,
                       !c          ? std::string()
                       : rifiutata ? TestoCodiceLastraParete(c)
                                   : "Codice di verifica " + std::to_string(c));
        }
        EsitoGruppoDaiFigli(r, gr);
    }
    if (!alcuno)
        r.Aggiungi(-1, "Esito", p.EsitoVerifica == checkdata::EV_OK ? "Verificata" : "Non verificata",
                   p.EsitoVerifica == checkdata::EV_OK ? 0 : 1,
                   "Il risultato non conserva le verifiche della parete di forma generica.");
    return r;
}

// ---------------------------------------------------------------------------
// Domains.

namespace {

// A strain held as a single goes back to the decimal it stands for, as the
// checker gives it to the section engine.
double RisParDeformazione(double v) { return std::round(v * 1e9) / 1e9; }

quarnet::TMaterialiSLU RisParMateriali(const nubrel::TInputMovra& m, const checkdata::TParete& p)
{
    if (p.Elem.Conta() < 1)
        throw vantor::EMovra("Parete senza elementi nel risultato: dominio non disponibile");
    const auto& id = p.Elem.Id[1];
    if (id.LocPia < 0 || id.LocPia > nubrel::MaxPiani || id.LocNum < 1 || id.LocNum > m.Muri.numElementi(id.LocPia))
        throw vantor::EMovra("La parete non è più nel modello: dominio non disponibile");
    const int mat = m.Muri.getMuro(id.LocNum, id.LocPia).NumMateriale;
    if (mat < 1 || mat > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra("Materiale della parete non definito: dominio non disponibile");
    const auto& cls = m.EditorMateriali.Cls(mat);
    // The vertical bars' steel the wall's check took: the storey's wall
    // steel, under an assessment the steel of the bars found on site.
    TDatiPareteCA acc;
    const bool valutazione =
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    AcciaiPareteCA(m, &checkdata::PreferenzeVerifiche(), p.Piano, acc,
                   valutazione ? AcciaioFerriMuroCA(m, id.LocPia, id.LocNum) : 0);
    quarnet::TMaterialiSLU r;
    r.fcd = cls.fcd;
    if (cls.epsC2 > 0 && cls.epsCu > cls.epsC2) {
        r.eps_c2 = RisParDeformazione(static_cast<float>(cls.epsC2 / 1000.0));
        r.eps_cu = RisParDeformazione(static_cast<float>(cls.epsCu / 1000.0));
    }
    r.fyd = acc.fyd;
    r.Es = acc.Es;
    r.eps_ud = RisParDeformazione(static_cast<float>(acc.EpsUd));
    r.k = 1;
    if (!(r.fcd > 0) || !(r.fyd > 0) || !(r.Es > 0))
        throw vantor::EMovra("Materiali della parete non validi: dominio non disponibile");
    return r;
}

double RisParAreaBarra(int fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

} // namespace

namespace {

// Centred on the outline (t across, L along the pier): the checker's
// moments are about its centre.
void CentraSezioneRisPar(TSezioneVerificataCA& out, double t, double L)
{
    for (auto& pl : out.Sezione.Poligoni)
        for (auto& q : pl.Vertici)
            q.X -= static_cast<float>(t / 2), q.Y -= static_cast<float>(L / 2);
    for (auto& f : out.Sezione.Ferri)
        f.X -= static_cast<float>(t / 2), f.Y -= static_cast<float>(L / 2);
}

// The section of a storey whose vertical bars lie in confined end bands and
// a web. Only a layout whose laid spacings equal the record's is drawn: a
// domain of other bars than those checked would mislead.
TSezioneVerificataCA SezioneBandeRisPar(const nubrel::TInputMovra& m, const checkdata::TParete& p, double L, double t,
                                        const checkdata::TDatiArm& av, const checkdata::TDatiArm& ao,
                                        const std::vector<double>& lunghezzeConfinate)
{
    TArmaturaVerticalePareteCA a;
    a.Uniforme = false;
    a.Fi = av.DiametroProgetto;
    const double cop = p.Cop > 0 ? p.Cop : 3.0;
    const double sE = av.Interax, sC = av.Interax_BlocInt;
    bool trovata = false;
    // The end bands as long as the record or the norm has them; the end
    // bars stand inside the horizontal bars: those of the design, or the
    // provisional ones it laid the vertical bars with.
    for (const double lc : lunghezzeConfinate) {
        a.lc = std::min(lc, L / 2);
        a.lm = L - 2 * a.lc;
        for (int fiO : {static_cast<int>(ao.DiametroProgetto), 8}) {
            a.PassoBordo = sE * (1 + 1e-6);
            a.PassoCentro = sC * (1 + 1e-6);
            a.Bordo = cop + fiO / 10.0 + a.Fi / 20.0;
            PosizioniArmaturaVerticale(L, a);
            if (a.Fi > 0 && std::fabs(a.PassoEffBordo - sE) <= 1e-3 * std::max(1.0, sE) &&
                std::fabs(a.PassoEffCentro - sC) <= 1e-3 * std::max(1.0, sC)) {
                trovata = true;
                break;
            }
        }
        if (trovata)
            break;
    }
    if (!trovata)
        throw vantor::EMovra("Disposizione delle armature verticali della sezione non ricostruibile dal record: "
                             "dominio non disponibile");
    TSezioneVerificataCA out;
    quarnet::TPoligonoSezione pl;
    pl.Vertici = {{0, 0}, {0, static_cast<float>(L)}, {static_cast<float>(t), static_cast<float>(L)},
                  {static_cast<float>(t), 0}};
    out.Sezione.Poligoni.push_back(pl);
    const double x = cop + a.Fi / 20.0;
    for (double y : a.Posizioni)
        for (double xx : {x, t - x}) {
            quarnet::TFerroSezione f;
            f.X = static_cast<float>(xx);
            f.Y = static_cast<float>(y);
            f.DiamNom = static_cast<uint8_t>(a.Fi);
            f.Diam = static_cast<float>(a.Fi);
            out.Sezione.Ferri.push_back(f);
        }
    CentraSezioneRisPar(out, t, L);
    out.Materiali = RisParMateriali(m, p);
    return out;
}

} // namespace

namespace {

// The section of the pier as its check laid it, with its materials.
TSezioneVerificataCA SezioneArmataRisPar(const nubrel::TInputMovra& m, const checkdata::TParete& p, int pezzo,
                                         int sezione)
{
    namespace Z = PezzoPareteCA;
    const auto pezzi = PezziPareteCA(p);
    if (pezzo < 0 || pezzo >= static_cast<int>(pezzi.size()))
        vantor::LanciaRangeError(pezzo, 0, static_cast<long long>(pezzi.size()) - 1);
    if (sezione < 0 || sezione > 1)
        vantor::LanciaRangeError(sezione, 0, 1);
    const auto& pz = pezzi[static_cast<std::size_t>(pezzo)];
    if (pz.Trave)
        throw vantor::EMovra("Dominio disponibile per le sezioni dei maschi, non per le travi di collegamento");
    const uint8_t* v = pz.Val[0][sezione];
    if (!v || pz.Cod[0][sezione][Z::CodDati])
        throw vantor::EMovra("Sezione non verificata: armature non registrate");
    const double L = pz.Lunghezza, t = p.Spess;
    const int fi = v[Z::Fi], righe = v[Z::Righe];
    const double passo = RisParF(v, Z::Passo), area = RisParF(v, Z::Area);
    if (!(L > 0) || !(t > 0))
        throw vantor::EMovra("Lunghezza o spessore del maschio non registrati: dominio non disponibile");
    if (fi <= 0 || righe < 2 || !(passo > 0) || !(area > 0))
        throw vantor::EMovra("Armature della sezione non registrate: eseguire le verifiche");
    // A critical-zone pier of a wall with openings with confined end bands
    // and a web: the rows its record keeps, on the section the check built.
    namespace M = PezzoMaschioAperture;
    const uint8_t* rec = p.NewVer ? v : pz.Cod[0][sezione];
    const bool maschioAperture =
        rec && rec[p.NewVer ? M::Base + M::Marca : M::BaseSezione0 + M::Marca] == M::MarcaMaschio;
    {
        const uint8_t* e = rec;
        TBandeVerticaliAperture b;
        if (maschioAperture && BandeMaschioDaRecord(e, p.NewVer, L, b)) {
            if (b.FiBordo != fi || static_cast<int>(b.Posizioni.size()) != righe)
                throw vantor::EMovra("Bande di estremità del maschio diverse dalla sezione: dominio non disponibile");
            TDatiPareteCA d;
            d.L = L;
            d.t = t;
            d.Copriferro = p.Cop > 0 ? p.Cop : 3.0;
            DatiBandeAperture(b, d);
            TSezioneVerificataCA out;
            out.Sezione = SezioneBandePareteCA(d, false);
            CentraSezioneRisPar(out, t, L);
            out.Materiali = RisParMateriali(m, p);
            return out;
        }
    }
    // A storey in the critical zone has its bars in two confined end bands
    // and a web: the record keeps their diameter and laid spacings, and the
    // section is laid again by the design's own rule. Only an element of the
    // newer kind keeps those bars beside its section values; a regular
    // wall's piece holds another section's values there, and the wall's
    // record keeps the bars of its piece that asked the most (a layout that
    // is not that piece's is refused below, never drawn).
    checkdata::TDatiArm av{}, ao{};
    if (p.NewVer) {
        std::memcpy(&av, v + ElemPareteCA::ArmV, sizeof av);
        std::memcpy(&ao, v + ElemPareteCA::ArmOr, sizeof ao);
    } else if (!maschioAperture) {
        av = p.Arm_Vert;
        ao = p.Arm_Orizz;
    }
    if (av.DiamProg_BlocInt != 0) {
        // An element of the newer kind keeps its end bands' length; a
        // regular wall's record does not: the norm's confined ends, else
        // the rule of the files written before.
        std::vector<double> lc;
        if (p.NewVer)
            lc.push_back(LunghezzaConfinataElementoParete(v, t, L));
        else
            lc = {LunghezzaConfinataProgAp(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, L, t),
                  std::max(0.2 * L, 1.5 * t)};
        return SezioneBandeRisPar(m, p, L, t, av, ao, lc);
    }
    // The checker lays the rows from c to L - c, `passo` apart.
    const double c = (L - passo * (righe - 1)) / 2;
    if (!(c > 0) || c > L / 2)
        throw vantor::EMovra("Armature della sezione incoerenti con la lunghezza del maschio: dominio non disponibile");
    TInputSezioneParete in;
    in.L = static_cast<float>(L);
    in.t = static_cast<float>(t);
    in.c = static_cast<float>(c);
    in.Disposizione = 1;
    TDisposizioneSezioneParete d;
    d.Fi1 = fi;
    d.Righe1 = righe;
    d.Passo1 = passo;
    d.Barre1 = std::max(1, static_cast<int>(std::lround(area / (righe * RisParAreaBarra(fi)))));
    TSezioneVerificataCA out;
    out.Sezione = SezioneParete(in, d);
    CentraSezioneRisPar(out, t, L);
    out.Materiali = RisParMateriali(m, p);
    return out;
}

} // namespace

TSezioneVerificataCA SezionePareteCAVerificata(const nubrel::TInputMovra& m, const checkdata::TParete& p, int pezzo,
                                              int sezione)
{
    TSezioneVerificataCA out = SezioneArmataRisPar(m, p, pezzo, sezione);
    // A class "N" wall was held within first yield in its plane: its curve
    // is drawn on the same planes.
    out.Normativa = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    out.NonDissipativo = LimiteElasticoPareteModello(m, p);
    return out;
}

namespace {

// What the strengthened curve takes of the substrate's strain at bonding.
std::string NotaDeformazioneInizialeFrp(const TSezioneVerificataCA& s, const TRinforzoFrpDominioCA& r)
{
    if (r.M0 == 0)
        return "ε0 del supporto non considerata (nessun momento di esercizio registrato).";
    const double segno = r.M0 > 0 ? 1.0 : -1.0;
    const double eps0 = DeformazioneInizialeRinforzoFrpCA(s.Sezione, s.Materiali, r, segno);
    return "ε0 del supporto = " + FormatoNumeroRisultato("%.3f", eps0 * 1000) + " ‰ da M0 = " +
           FormatoNumeroRisultato("%.2f", r.M0 / 100.0) + " daNm (" + r.OrigineM0 + "; CNR-DT 200 §4.2.2.4).";
}

} // namespace

void TFetteDominioCA::RinforzoFetta(TDominioCA& d, double N, int nPunti) const
{
    if (Rinforzata) {
        // An axial force beyond the strengthened section's too: no curve.
        try {
            d.PuntiRinforzati = (Rinforzata->Circolare
                                      ? DominioMxMyCircolareCA(Rinforzata->Sezione, Rinforzata->Materiali, N, nPunti)
                                      : DominioMxMySezioneCA(Rinforzata->Sezione, Rinforzata->Materiali, N, nPunti))
                                     .Punti;
        } catch (const vantor::EMovra&) {
            d.PuntiRinforzati.clear();
        }
    } else if (RinforzoFrp && !Sezione.Circolare) {
        // The strips in the slice too; where they give less than the bare
        // section, the bare section's resistance stands.
        try {
            d.PuntiRinforzati = InviluppoPolareDominioCA(
                DominioMxMyRinforzoFrpCA(Sezione.Sezione, Sezione.Materiali, *RinforzoFrp, N, nPunti), d.Punti);
            d.Nota = "Curva arancione: con il rinforzo " + RinforzoFrp->Nome + " (εfd = " +
                     FormatoNumeroRisultato("%.2f", RinforzoFrp->EpsFd * 1000) + " ‰). " +
                     NotaDeformazioneInizialeFrp(Sezione, *RinforzoFrp);
        } catch (const vantor::EMovra& e) {
            d.PuntiRinforzati.clear();
            d.Nota = e.what();
        }
    }
}

TDominioCA TFetteDominioCA::Fetta(double N, int nPunti) const
{
    TDominioCA d = Sezione.Circolare ? DominioMxMyCircolareCA(Sezione.Sezione, Sezione.Materiali, N, nPunti)
                                     : DominioMxMySezioneCA(Sezione.Sezione, Sezione.Materiali, N, nPunti);
    RinforzoFetta(d, N, nPunti);
    const bool domanda = std::fabs(N - NEd) <= 1e-6 * std::max(1.0, std::fabs(NEd));
    d.Titolo = domanda ? "Dominio Mx-My, " + Titolo
                       : "Dominio Mx-My a N = " + FormatoNumeroRisultato("%.0f", N) + " daN, " + Titolo;
    if (domanda) {
        d.Domanda = {MxEd, ConMy ? MyEd : 0.0, 0};
        d.CoeffSic = CoeffSic;
    } else {
        // No combination stands on this slice: the point is left out.
        d.Domanda = {std::nan(""), std::nan(""), 0};
        d.CoeffSic = std::nan("");
    }
    return d;
}

TDominioCA TFetteDominioCA::CurvaNM(int nPunti, int caso) const
{
    TDominioCA d = Sezione.DominioNM(nPunti);
    if (Rinforzata) {
        d.PuntiRinforzati = Rinforzata->DominioNM(nPunti).Punti;
        d.Nota = "Curva arancione: sezione rinforzata (" + Rinforzo + ").";
    } else if (RinforzoFrp) {
        try {
            d.PuntiRinforzati = DominioNMRinforzoFrpCA(Sezione.Sezione, Sezione.Materiali, *RinforzoFrp);
            d.Nota = "Curva arancione: sezione con il rinforzo " + RinforzoFrp->Nome +
                     " (rottura con l'FRP a εfd = " + FormatoNumeroRisultato("%.2f", RinforzoFrp->EpsFd * 1000) +
                     " ‰ o con il calcestruzzo a εcu; ffd = " + FormatoNumeroRisultato("%.0f", RinforzoFrp->ffd) +
                     " daN/cm²; dove la sezione senza rinforzo resiste di più vale la sua resistenza). " +
                     NotaDeformazioneInizialeFrp(Sezione, *RinforzoFrp);
        } catch (const vantor::EMovra& e) {
            d.Nota = e.what();
        }
    }
    // A circle resists alike in every direction: its curve holds the
    // resultant moment of each case.
    const bool cerchio = Sezione.Circolare;
    auto momento = [&](double mx, double my) { return cerchio ? std::hypot(mx, ConMy ? my : 0.0) : mx; };
    d.Titolo = (cerchio ? "Dominio N-M, " : "Dominio N-Mx, ") + Titolo;
    if (cerchio)
        d.LabelAsseY = "M";
    d.Domanda = {NEd, momento(MxEd, MyEd), 0};
    d.CoeffSic = CoeffSic;
    double my = ConMy ? MyEd : 0.0;
    if (caso >= 0 && static_cast<std::size_t>(caso) < Casi.size()) {
        const auto& c = Casi[static_cast<std::size_t>(caso)];
        d.Domanda = {c.N, momento(c.Mx, c.My), 0};
        d.CoeffSic = c.CoeffSic;
        my = ConMy ? c.My : 0.0;
        for (std::size_t i = 0; i < Casi.size(); ++i)
            if (static_cast<int>(i) != caso)
                d.Altri.push_back({Casi[i].N, momento(Casi[i].Mx, Casi[i].My),
                                   static_cast<uint8_t>(EsitoCoefSic("%7.2f", Casi[i].CoeffSic, ">=", 1.0) ? 0 : 1)});
    }
    if (cerchio)
        d.Nota = "Sezione circolare: M è il momento risultante, resistito allo stesso modo in ogni direzione.";
    else if (std::fabs(my) >= 0.005)
        d.Nota = "La curva N-Mx non rappresenta il momento My = " + FormatoNumeroRisultato("%.2f", my) +
                 " daNm: l'esito è quello della flessione deviata (fette Mx-My).";
    return d;
}

std::vector<double> TFetteDominioCA::ValoriN(int n) const
{
    std::vector<double> v;
    if (NEd > Nt && NEd < Nc)
        v.push_back(NEd);
    for (int i = 1; i <= n; ++i) {
        const double N = Nt + (Nc - Nt) * i / (n + 1);
        v.push_back(std::round(N));
    }
    return v;
}

namespace {

void RisParResistenzaAssiale(TFetteDominioCA& f)
{
    bool ok = false;
    double mr = 0, cs = 0;
    quarnet::VER_Sez_CA_TrazCompr(1.0, f.Sezione.Materiali.fcd, f.Sezione.Materiali.fyd, f.Sezione.Sezione, ok, f.Nc,
                                  mr, cs);
    quarnet::VER_Sez_CA_TrazCompr(-1.0, f.Sezione.Materiali.fcd, f.Sezione.Materiali.fyd, f.Sezione.Sezione, ok, f.Nt,
                                  mr, cs);
    if (!(f.Nc > 0) || !(f.Nt < 0))
        throw vantor::EMovra("Sezione senza resistenza assiale: dominio non disponibile");
}

} // namespace

TFetteDominioCA FetteDominioPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p, int pezzo,
                                     int sezione)
{
    namespace Z = PezzoPareteCA;
    TFetteDominioCA f;
    f.Sezione = SezionePareteCAVerificata(m, p, pezzo, sezione);
    const auto pezzi = PezziPareteCA(p);
    const auto& pz = pezzi[static_cast<std::size_t>(pezzo)];
    const uint8_t* v = pz.Val[0][sezione];
    f.NEd = RisParF(v, Z::NEd);
    f.MxEd = RisParF(v, Z::MEd) / 100.0;
    f.MyEd = 0;
    f.ConMy = false;
    const double mrd = RisParF(v, Z::MRd) / 100.0;
    // The in-plane check's factor: MRd / MEd at the section's N; no demand
    // gives no factor.
    f.CoeffSic = f.MxEd > 0 ? mrd / f.MxEd : 100000.0;
    f.Titolo = pz.Nome + (sezione == 0 ? ", sezione inferiore" : ", sezione superiore");
    f.NotaDomanda = "Punto: NEd e MEd nel piano della parete della combinazione che governa; il momento fuori "
                    "piano è verificato a parte e non è registrato.";
    RisParResistenzaAssiale(f);
    CasoUnicoDominio(f);
    return f;
}

TFetteDominioCA FetteDominioColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k,
                                      int blocco)
{
    if (blocco < 0 || blocco > 2)
        vantor::LanciaRangeError(blocco, 0, 2);
    TFetteDominioCA f;
    f.Sezione = SezioneColonnaCAVerificata(m, c, k);
    // The checker checked a confined column on its confined concrete.
    f.Rinforzata = SezioneColonnaCAConfinata(c, k, f.Sezione, &f.Rinforzo, blocco);
    const auto pf = c.Mat_CA.PreFle(static_cast<uint8_t>(blocco));
    if (!pf.Bool(checkdata::TColonnaPreFleSLU::Eseguita))
        throw vantor::EMovra(blocco == 1   ? "Verifica a flessione allo Slc non eseguita: dominio non disponibile"
                             : blocco == 2 ? "Verifica a flessione allo Sld res non eseguita: dominio non disponibile"
                                           : "Verifica a flessione non eseguita: dominio non disponibile");
    const std::size_t off = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    // The checker's signs: N compression positive (the record keeps them turned).
    f.NEd = -pf.Get<float>(off + MomRes::N);
    f.MxEd = -pf.Get<float>(off + MomRes::Mx) / 100.0;
    f.MyEd = -pf.Get<float>(off + MomRes::My) / 100.0;
    f.CoeffSic = pf.Get<float>(off + MomRes::CoeffSic);
    static const char* const nomi[3] = {"piede", "mezzeria", "testa"};
    static const char* const stati[3] = {"", ", Slc", ", Sld res"};
    f.Titolo = std::string("sezione di ") + nomi[k] + stati[blocco];
    f.NotaDomanda = "Punto: sollecitazioni della combinazione che governa la sezione";
    if (blocco > 0)
        f.NotaDomanda += std::string(blocco == 1 ? " allo Slc" : " allo Sld res") +
                         " (materiali della verifica: fcd = " + FormatoNumeroRisultato("%.2f", f.Sezione.Materiali.fcd) +
                         " daN/cm², fyd = " + FormatoNumeroRisultato("%.1f", f.Sezione.Materiali.fyd) + " daN/cm²)";
    f.NotaDomanda += ".";
    RisParResistenzaAssiale(f);
    CasoUnicoDominio(f);
    return f;
}

std::optional<TSezioneVerificataCA> SezioneCampataCARinforzata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                                int k, std::string* nome)
{
    const auto& tipo = m.EditorTipologie.Tipologia(c.Tipologia);
    if (vantor2::FormaTipologia(tipo.Forma) != vantor2::TFormaTipologia::Rettangolare || tipo.NumConsolidamenti <= 0)
        return std::nullopt;
    const TSezioneVerificataCA base = SezioneCampataCAVerificata(m, c, k);
    // The existing bars' steel: that of bars found on site, as the section
    // above takes it.
    TFerriRilevati rilevati;
    const auto mat = MaterialiSezioneCA(m, c.Tipologia, c.Piano, false,
                                        LeggiFerriRilevatiElemento(m, c.Aste, rilevati) ? rilevati.Acciaio : 0);
    const double B = tipo.D[1], H = tipo.D[2];
    if (!(mat.fck > 0) || !(mat.fyk > 0))
        return std::nullopt;
    const auto& cons = m.EditorConsolidamenti;
    for (int j = 1; j <= std::min<int>(tipo.NumConsolidamenti, 10); ++j) {
        const int i = tipo.Consolidamenti[j] - 1; // the section keeps type numbers from 1
        if (i < 0 || i >= cons.Conta())
            continue;
        const auto& cr = cons.Tipo(i);
        if (cr.Tipo < ConsolidamentoRinforzoInferiore || cr.Tipo > ConsolidamentoNervatura)
            continue;
        auto valido = [](int n) { return n >= 1 && n <= vantor2::NumMaterialiPerTipo; };
        const double fcJ = valido(cr.B[9]) && m.EditorMateriali.Cls(cr.B[9]).fck > 0
                               ? m.EditorMateriali.Cls(cr.B[9]).fck
                               : mat.fck;
        const double fyJ = valido(cr.B[10]) && m.EditorMateriali.AcciaioArm(cr.B[10]).fyk > 0
                               ? m.EditorMateriali.AcciaioArm(cr.B[10]).fyk
                               : mat.fyk;
        // The existing bars from the rectangle's bottom-left corner.
        TBarreDuttilita esistenti;
        for (const auto& f : base.Sezione.Ferri)
            esistenti.push_back({f.X + B / 2, f.Y + H / 2, static_cast<uint8_t>(std::lround(f.Diam))});
        const TRinforzoTrave rt{cr.Tipo, cr.R[1], cr.R[2], cr.R[3], cr.R[4]};
        const auto barre = BarreSezioneConsolidata(cr, B, H, c.Cop > 0 ? c.Cop : 3.0,
                                                   m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3]);
        const auto t = SezioneTraveConsolidataCorda(rt, barre, B, H, esistenti, {}, fyJ / mat.fyk, mat.fck, fcJ);
        if (!t.Valido)
            continue;
        TSezioneVerificataCA out;
        const float bx = static_cast<float>(t.B / 2), hy = static_cast<float>(t.H / 2);
        quarnet::TPoligonoSezione p;
        p.Vertici = {{-bx, -hy}, {bx, -hy}, {bx, hy}, {-bx, hy}};
        out.Sezione.Poligoni.push_back(p);
        for (const auto& b : t.Barre)
            out.Sezione.Ferri.push_back({static_cast<float>(b.x) - bx, static_cast<float>(b.y) - hy, b.Diametro,
                                         static_cast<float>(b.Diametro)});
        // One concrete for the whole: the design strength in the ratio of
        // the area-weighted strength to the existing one.
        out.Materiali = base.Materiali;
        out.Materiali.fcd = base.Materiali.fcd * t.fc / mat.fck;
        if (nome)
            *nome = cr.Nome;
        return out;
    }
    return std::nullopt;
}

TFetteDominioCA FetteDominioCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k, int blocco)
{
    if (k < 0 || k > 2)
        vantor::LanciaRangeError(k, 0, 2);
    if (blocco < 0 || blocco > 2)
        vantor::LanciaRangeError(blocco, 0, 2);
    const auto pf = c.Mat_CA.PreFle(static_cast<uint8_t>(blocco));
    if (!pf.Bool(checkdata::TCampataPreFleSLU::Eseguita))
        throw vantor::EMovra(blocco == 1   ? "Verifica a flessione allo Slc non eseguita: dominio non disponibile"
                             : blocco == 2 ? "Verifica a flessione allo Sld res non eseguita: dominio non disponibile"
                                           : "Verifica a flessione non eseguita: dominio non disponibile");
    const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    if (blocco > 0) {
        // An assessment's other limit states check the bars of the ultimate
        // block, whose record keeps them at that block's entries: an entry
        // standing elsewhere along the span has them only when every
        // section holds the same bars.
        const auto p0 = c.Mat_CA.PreFle(0);
        if (std::fabs(pf.Get<float>(o + MomRes::Ascissa) - p0.Get<float>(o + MomRes::Ascissa)) > 0.5f) {
            const auto tab = LeggiFerriFacceCampata(c);
            const auto e = FerriFacceEntrataCampata(c, k);
            bool uguali = e.has_value() && !tab.empty();
            for (const auto& el : tab)
                for (const auto& s : el)
                    uguali = uguali && s.NumSup == e->NumSup && s.NumInf == e->NumInf && s.DiamSup == e->DiamSup &&
                             s.DiamInf == e->DiamInf;
            if (!uguali)
                throw vantor::EMovra("Armature della sezione di verifica non registrate per questo stato limite: "
                                     "dominio non disponibile");
        }
    }
    TFetteDominioCA f;
    f.Sezione = SezioneCampataCAVerificata(m, c, k);
    f.Disegno = f.Sezione.Sezione;
    // Upside down: the engine's positive moment compresses the bottom
    // fibres, which are then the span's top ones. The outline is walked the
    // other way round so that it keeps its sense.
    for (auto& p : f.Sezione.Sezione.Poligoni) {
        for (auto& v : p.Vertici)
            v.Y = -v.Y;
        std::reverse(p.Vertici.begin(), p.Vertici.end());
    }
    for (auto& b : f.Sezione.Sezione.Ferri)
        b.Y = -b.Y;
    if (auto r = SezioneCampataCARinforzata(m, c, k, &f.Rinforzo)) {
        for (auto& p : r->Sezione.Poligoni) {
            for (auto& v : p.Vertici)
                v.Y = -v.Y;
            std::reverse(p.Vertici.begin(), p.Vertici.end());
        }
        for (auto& b : r->Sezione.Ferri)
            b.Y = -b.Y;
        f.Rinforzata = std::move(*r);
    } else if (auto frp = RinforzoFrpCampataCA(m, c, k, f.Disegno)) {
        for (auto& p : frp->Frp)
            p.Y = -p.Y;
        f.Rinforzo = frp->Nome;
        f.RinforzoFrp = std::move(*frp);
    }
    f.NEd = pf.Get<float>(o + MomRes::N);
    f.MxEd = pf.Get<float>(o + MomRes::Mx) / 100.0;
    f.MyEd = 0;
    f.ConMy = false;
    f.CoeffSic = pf.Get<float>(o + MomRes::CoeffSic);
    static const char* const nomi[3] = {"inizio", "mezzeria", "fine"};
    static const char* const stati[3] = {"", ", Slc", ", Sld res"};
    f.Titolo = std::string("sezione di ") + nomi[k] + stati[blocco];
    f.NotaDomanda = "Punto: N e M della combinazione che governa la sezione";
    if (blocco > 0)
        f.NotaDomanda += std::string(blocco == 1 ? " allo Slc" : " allo Sld res") +
                         " (materiali della verifica: fcd = " + FormatoNumeroRisultato("%.2f", f.Sezione.Materiali.fcd) +
                         " daN/cm², fyd = " + FormatoNumeroRisultato("%.1f", f.Sezione.Materiali.fyd) + " daN/cm²;";
    else
        f.NotaDomanda += " (";
    f.NotaDomanda += std::string(blocco > 0 ? " " : "") +
                     "M positivo con il lembo inferiore teso, N positivo di compressione).";
    RisParResistenzaAssiale(f);
    CasoUnicoDominio(f);
    return f;
}

} // namespace checks
