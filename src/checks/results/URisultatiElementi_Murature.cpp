// The result pages of walls: a concrete wall's pieces (the whole storey
// wall, or its piers and lintels) with their limit-state groups, and the
// piers of a masonry wall, plain or reinforced, as each code's checker
// wrote them. A part of the element result pages (URisultatiElementi).
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/run/UMessaggiCodiciVerifica.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/walls/UVerificheMuratura.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

float RisMurF(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

std::string RisElemTestoMuratura(uint8_t codice)
{
    if (codice == 0)
        return {};
    std::string t;
    TestoEsitoMuratura3274(codice, t);
    if (t.empty())
        t = TestoCodiceMaschioMuratura(codice);
    return t.empty() ? "Codice di verifica " + std::to_string(codice) : t;
}

std::string RisElemTestoMuratura87(uint8_t codice)
{
    if (codice == 0)
        return {};
    std::string t;
    TestoEsitoMuratura87(codice, t);
    return t.empty() ? RisElemTestoMuratura(codice) : t;
}

// A pier's factor row: failed by its code, else by its factor, and
// "Non sollecitato", unmarked, without demand; a code that only warns
// keeps its text beside a passed factor.
int RisMurRigaS(TRisultatiElemento& r, int padre, const char* formato, double s, bool fallita, const std::string& testo)
{
    const int i = AggiungiRigaFattoreCodice(r, padre, "S", s, fallita, testo, formato);
    auto& riga = r.Righe[static_cast<std::size_t>(i)];
    if (riga.Esito == EsitoRigaSuperata)
        riga.Messaggio = testo;
    return i;
}

// One group with its bottom ("Inferiore") and top ("Superiore") sections;
// `righe` adds a section's rows and returns its code.
int RisElemGruppoSezioni(TRisultatiElemento& r, int padre, const char* nome, std::size_t offInf,
                         std::size_t offSup,
                         const std::function<uint8_t(int riga, std::size_t off)>& righe)
{
    const int g = r.Aggiungi(padre, nome);
    bool ko = false;
    for (const auto& [caption, off] : {std::pair<const char*, std::size_t>{"Inferiore", offInf}, {"Superiore", offSup}}) {
        const int s = r.Aggiungi(g, caption);
        const uint8_t codice = righe(s, off);
        const bool fallita = checkdata::CodiceMuraturaFallito(codice);
        // A section takes its pass from its factor: none without demand.
        r.Righe[static_cast<std::size_t>(s)].Esito = EsitoCodiceGruppo(fallita);
        EsitoGruppoDaiFigli(r, s);
        ko = ko || fallita;
    }
    r.Righe[static_cast<std::size_t>(g)].Esito = EsitoCodiceGruppo(ko);
    EsitoGruppoDaiFigli(r, g);
    return g;
}

// One row of a masonry pier's section entry: its caption, where its value
// lies after the entry's code byte, its format.
struct TRigaMuraturaRisElem {
    const char* Nome;
    std::size_t Off;
    const char* Formato;
};

// A masonry pier's group `nome`, lower and upper section: each entry its
// code, then the rows `righe`, then the factor at `offS`.
void RisElemSezioniMuratura(TRisultatiElemento& r, int padre, const char* nome, const uint8_t* b, std::size_t offInf,
                            std::size_t offSup, std::initializer_list<TRigaMuraturaRisElem> righe, std::size_t offS,
                            const char* formatoS)
{
    RisElemGruppoSezioni(r, padre, nome, offInf, offSup, [&](int s, std::size_t o) {
        const uint8_t c = b[o];
        for (const auto& x : righe)
            r.Aggiungi(s, x.Nome, FormatoNumeroRisultato(x.Formato, RisMurF(b, o + x.Off)));
        RisMurRigaS(r, s, formatoS, RisMurF(b, o + offS), checkdata::CodiceMuraturaFallito(c), RisElemTestoMuratura(c));
        return c;
    });
}

// Combined bending: N, M and the resisting moment.
void CompilaPressoFlessione(TRisultatiElemento& r, int padre, const uint8_t* b, std::size_t offInf,
                                    std::size_t offSup)
{
    RisElemSezioniMuratura(r, padre, "Presso-Flessione", b, offInf, offSup,
                           {{"Nsd [daN]", 1, "%11.2f"}, {"Msd [daNm]", 9, "%11.2f"}, {"Mu [daNm]", 13, "%11.2f"}}, 17,
                           "%11.2f");
}

// Sliding shear: N, M, the acting shear, β and the resisting shear.
void CompilaTaglioScorrimento(TRisultatiElemento& r, int padre, const uint8_t* b, std::size_t offInf,
                                std::size_t offSup)
{
    RisElemSezioniMuratura(r, padre, "Taglio scorrimento", b, offInf, offSup,
                           {{"Nsd [daN]", 1, "%11.2f"},
                            {"Msd [daNm]", 5, "%11.2f"},
                            {"Tsd [daN]", 9, "%11.2f"},
                            {"β", 13, "%5.2f"},
                            {"Trd [daN]", 17, "%5.2f"}},
                           21, "%9.2f");
}

// The slenderness of a pier: its height, the ratio ρ and Ho/t, failed by
// the record's code.
void CompilaSnellezza(TRisultatiElemento& r, int ls, const checkdata::TParete& p, const uint8_t* b,
                              std::size_t codice, std::size_t rho, std::size_t lambda)
{
    const char* f = "%11.2f";
    const uint8_t cs = b[codice];
    const int g = r.Aggiungi(ls, "Snellezza", {}, cs ? 1 : 0);
    r.Aggiungi(g, "H [cm]", FormatoNumeroRisultato(f, p.H));
    r.Aggiungi(g, "rho", FormatoNumeroRisultato(f, RisMurF(b, rho)));
    r.Aggiungi(g, "Ho/t", FormatoNumeroRisultato(f, RisMurF(b, lambda)), cs ? 1 : 0, RisElemTestoMuratura87(cs));
}

// The lateral compression of a limit-state block under vertical loads,
// bottom section then top: the block's Ho/t, the axial force, the moment
// across the thickness, the reduction factor, the design strength and the
// factor.
void CompilaCompressioneLaterale(TRisultatiElemento& r, int ls, const uint8_t* b)
{
    using namespace MurNtc;
    const char* f = "%11.2f";
    RisElemGruppoSezioni(r, ls, "Compressione laterale", CV0, CV1, [&](int s, std::size_t o) {
        const uint8_t c = b[o + 28];
        r.Aggiungi(s, "Ho/t", FormatoNumeroRisultato(f, RisMurF(b, Lambda)));
        r.Aggiungi(s, "Nd [daN]", FormatoNumeroRisultato(f, RisMurF(b, o)));
        r.Aggiungi(s, "Mfp [daNm]", FormatoNumeroRisultato(f, RisMurF(b, o + 8)));
        r.Aggiungi(s, "Øt", FormatoNumeroRisultato(f, RisMurF(b, o + 16)));
        r.Aggiungi(s, "fd [daN/cm²]", FormatoNumeroRisultato(f, RisMurF(b, o + 20)));
        RisMurRigaS(r, s, f, RisMurF(b, o + 24), c != 0, RisElemTestoMuratura87(c));
        return c;
    });
}

// The diagonal cracking shear of an existing building's pier.
void CompilaTaglioDiagonale(TRisultatiElemento& r, int ls, const uint8_t* b)
{
    using namespace MurNtc;
    RisElemGruppoSezioni(r, ls, "Taglio Diagonale", TD0, TD1, [&](int s, std::size_t o) {
        const uint8_t c = b[o];
        r.Aggiungi(s, "Nsd [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, o + 1)));
        r.Aggiungi(s, "Tsd [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, o + 5)));
        r.Aggiungi(s, "Trd [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, o + 9)));
        RisMurRigaS(r, s, "%9.2f", RisMurF(b, o + 13), checkdata::CodiceMuraturaFallito(c), RisElemTestoMuratura(c));
        return c;
    });
}

// The out-of-plane check of a block (no sections): the pier's axial force,
// its period, the out-of-plane force, the resisting and acting moments.
void CompilaFuoriPiano(TRisultatiElemento& r, int ls, const uint8_t* b)
{
    using namespace MurNtc;
    const uint8_t c = b[FP];
    const int g = r.Aggiungi(ls, "Fuori Piano", {}, EsitoCodiceGruppo(c != 0));
    r.Aggiungi(g, "Nsd [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, FP + 1)));
    r.Aggiungi(g, "Tp [sec]", FormatoNumeroRisultato("%5.4f", RisMurF(b, FP + 5)));
    r.Aggiungi(g, "Fs [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, FP + 9)));
    r.Aggiungi(g, "Mu [daNm]", FormatoNumeroRisultato("%5.2f", RisMurF(b, FP + 13)));
    r.Aggiungi(g, "Msd [daNm]", FormatoNumeroRisultato("%9.2f", RisMurF(b, FP + 17)));
    RisMurRigaS(r, g, "%5.2f", RisMurF(b, FP + 33), c != 0, RisElemTestoMuratura(c));
    EsitoGruppoDaiFigli(r, g);
}

// The groups of one limit-state block of a pier under the current rules;
// `sld` the damage-limitation bending and sliding the ultimate block keeps.
void RisElemBloccoMuratura(TRisultatiElemento& r, int ls, const checkdata::TParete& p, const uint8_t* b,
                           const TOpzioniMuraturaRisultati& o, bool sld)
{
    using namespace MurNtc;
    const bool esistente = o.Esistente;
    if (!sld) {
        // Unchecked, the ratio would show with a pass mark it never earned.
        if (o.VerSnell && !esistente)
            CompilaSnellezza(r, ls, p, b, CodSnellezza, Rho, Lambda);
        if (!esistente)
            CompilaCompressioneLaterale(r, ls, b);
    }
    const std::size_t pf0 = sld ? PF0Sld : PF0, pf1 = sld ? PF1Sld : PF1;
    const std::size_t ts0 = sld ? TS0Sld : TS0, ts1 = sld ? TS1Sld : TS1;
    CompilaPressoFlessione(r, ls, b, pf0, pf1);
    CompilaTaglioScorrimento(r, ls, b, ts0, ts1);
    if (sld)
        return;
    // Skipped, its block keeps no figure but an empty factor: no group.
    if (esistente && o.VerTaglDiag)
        CompilaTaglioDiagonale(r, ls, b);
    if (b[FlagFP])
        CompilaFuoriPiano(r, ls, b);
}

// The length of pier j as its checker took it (a wall with openings: the
// strip between them; without: the whole wall).
void RisElemLunghezzaMaschio(TRisultatiElemento& r, int gm, const checkdata::TParete& p, int j)
{
    r.Aggiungi(gm, "Lunghezza [cm]",
               FormatoNumeroRisultato("%7.1f", p.Luci.Get<float>(4 * static_cast<std::size_t>(j - 1))));
}

void RisElemDatiParete(TRisultatiElemento& r, const checkdata::TParete& p)
{
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    r.Aggiungi(dati, "Estremo iniziale", "P=" + std::to_string(p.PNi) + " F=" + std::to_string(p.Ni));
    r.Aggiungi(dati, "Estremo finale", "P=" + std::to_string(p.PNf) + " F=" + std::to_string(p.Nf));
    r.Aggiungi(dati, "Lunghezza [cm]", FormatoNumeroRisultato("%7.1f", p.Luce));
    r.Aggiungi(dati, "Spessore [cm]", FormatoNumeroRisultato("%7.1f", p.Spess));
    r.Aggiungi(dati, "Altezza [cm]", FormatoNumeroRisultato("%7.1f", p.H));
}

// An assessed wall: how the capacity step took it, and its capacity ground
// accelerations; under the 2008 and 2018 codes the collapse and the damage
// resistance ones where a pier's block of that state was checked.
void RisElemPgaMuratura(TRisultatiElemento& r, const checkdata::TParete& p)
{
    const int dati = r.Cerca(-1, "Dati");
    r.Aggiungi(dati, "Elemento",
               p.TipoElementoPGA == checkdata::TEPGA_Fragile   ? "Fragile"
               : p.TipoElementoPGA == checkdata::TEPGA_Duttile ? "Duttile"
                                                               : "Non elaborato");
    if (p.Normativa != vantor::TNormativa::DM2008 && p.Normativa != vantor::TNormativa::DM2018) {
        r.Aggiungi(dati, "PGA ds", p.PGALamda_Slv.AsString());
        return;
    }
    bool slc = false, sldRes = false;
    const bool armata = p.TipoMuratura == checkdata::TMuratura_Arm;
    for (int j = 1; !armata && j <= std::clamp<int>(p.NumPezzi, 0, 20); ++j) {
        const uint8_t* slv = p.VerMurDM08.data() + MurNtc::Pezzo * static_cast<std::size_t>(j - 1);
        slc = slc || slv[MurNtc::Blocco + MurNtc::Eseguito];
        sldRes = sldRes || slv[2 * MurNtc::Blocco + MurNtc::Eseguito];
    }
    r.Aggiungi(dati, "PGA Slv", p.PGALamda_Slv.AsString());
    if (slc)
        r.Aggiungi(dati, "PGA Slc", p.PGALamda_Slc.AsString());
    if (sldRes)
        r.Aggiungi(dati, "PGA Sld res", p.PGALamda_SldRes.AsString());
}

} // namespace

TRisultatiElemento RisultatiPareteCA(const checkdata::TParete& p)
{
    namespace Z = PezzoPareteCA;
    TRisultatiElemento r;
    r.Titolo = "Parete CA";
    r.Sezioni = {"Base", "Sommità"};
    RisElemDatiParete(r, p);
    if (p.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const int slu = r.Aggiungi(-1, "Slv");
    r.Righe[static_cast<std::size_t>(slu)].Espansa = true;
    static const char* const nomi[2] = {"Base", "Sommità"};
    // The two sections of a pier (or of a designed layer) under `padre`.
    const auto sezioni = [&](int padre, const uint8_t* const* val, const uint8_t* const* cod) {
        for (int s = 0; s < 2; ++s) {
            if (!val[s])
                continue;
            const uint8_t* v = val[s];
            const uint8_t* c = cod[s];
            const int rs = r.Aggiungi(padre, nomi[s]);
            r.Righe[static_cast<std::size_t>(rs)].Sezione = s + 1;
            r.Aggiungi(rs, "z [cm]", FormatoNumeroRisultato("%7.1f", RisMurF(v, Z::Z)));
            if (c[Z::CodDati]) {
                r.Aggiungi(rs, "Dati", "Non verificabile", 1, TestoCodicePareteCA(c[Z::CodDati]));
                r.Righe[static_cast<std::size_t>(rs)].Esito = 1;
                continue;
            }
            const int gf = r.Aggiungi(rs, "Flessione Composta", {}, EsitoCodiceGruppo(c[Z::CodFlessione] != 0));
            r.Aggiungi(gf, "NEd [daN]", FormatoNumeroRisultato("%11.0f", RisMurF(v, Z::NEd)));
            r.Aggiungi(gf, "MEd [daNm]", FormatoNumeroRisultato("%11.2f", RisMurF(v, Z::MEd) / 100.0));
            r.Aggiungi(gf, "MRd [daNm]", FormatoNumeroRisultato("%11.2f", RisMurF(v, Z::MRd) / 100.0));
            r.Aggiungi(gf, "Verticali",
                       "Ø" + std::to_string(v[Z::Fi]) + "/" + FormatoNumeroRisultato("%5.1f", RisMurF(v, Z::Passo)) + " cm");
            r.Aggiungi(gf, "As vert. [cm²]", FormatoNumeroRisultato("%7.2f", RisMurF(v, Z::Area)));
            AggiungiRigaFattoreCodice(r, gf, "S", RisMurF(v, Z::CoeffFless), c[Z::CodFlessione] != 0,
                                      TestoCodicePareteCA(c[Z::CodFlessione]));
            const int gt = r.Aggiungi(rs, "Taglio", {}, EsitoCodiceGruppo(c[Z::CodTaglio] != 0));
            r.Aggiungi(gt, "VEd [daN]", FormatoNumeroRisultato("%11.0f", RisMurF(v, Z::VEd)));
            r.Aggiungi(gt, "ε (amplificazione)", FormatoNumeroRisultato("%5.2f", RisMurF(v, Z::Eps)));
            r.Aggiungi(gt, "VRd [daN]", FormatoNumeroRisultato("%11.0f", RisMurF(v, Z::VRd)));
            r.Aggiungi(gt, "VRd,max [daN]", FormatoNumeroRisultato("%11.0f", RisMurF(v, Z::VRdMax)));
            r.Aggiungi(gt, "cot θ", FormatoNumeroRisultato("%5.2f", RisMurF(v, Z::Cot)));
            AggiungiRigaFattoreCodice(r, gt, "S", RisMurF(v, Z::CoeffTaglio), c[Z::CodTaglio] != 0,
                                      TestoCodicePareteCA(c[Z::CodTaglio]));
            const int gn = r.Aggiungi(rs, "Sforzo Assiale Normalizzato", {}, c[Z::CodSforzoNormale] ? 1 : 0);
            r.Aggiungi(gn, "νd", FormatoNumeroRisultato("%7.3f", RisMurF(v, Z::Nu)), c[Z::CodSforzoNormale] ? 1 : 0,
                       TestoCodicePareteCA(c[Z::CodSforzoNormale]));
            if (c[Z::CodSpessore])
                r.Aggiungi(rs, "Spessore minimo", "Non verificato", 1, TestoCodicePareteCA(c[Z::CodSpessore]));
        }
    };
    // A lintel over or under an opening: each end's bending and shear
    // factors, and its outcome.
    const auto gruppoTrave = [&](int padre, const std::string& nome, const uint8_t* const* val, const uint8_t* const* cod,
                           bool ok) {
        namespace T = PezzoTraveAperture;
        const int gt = r.Aggiungi(padre, nome, {}, ok ? 0 : 1);
        static const char* const estremi[2] = {"Estremo sinistro", "Estremo destro"};
        for (int s = 0; s < 2; ++s) {
            const uint8_t* v = val[s];
            const uint8_t* c = cod[s];
            if (!v || c[Z::CodDati])
                continue;
            // An end the lintel's check left without figures keeps its
            // outcome only: no factor is made up for it.
            const float med = RisMurF(v, T::MEd), mrd = RisMurF(v, T::MRd);
            const float ved = RisMurF(v, T::VEd), vrd = RisMurF(v, T::VRd);
            if (med == 0 && mrd == 0 && ved == 0 && vrd == 0)
                continue;
            const int rs = r.Aggiungi(gt, estremi[s]);
            const int gf = r.Aggiungi(rs, "Flessione", {}, EsitoCodiceGruppo(c[Z::CodFlessione] != 0));
            r.Aggiungi(gf, "MEd [daNm]", FormatoNumeroRisultato("%11.2f", med / 100.0));
            r.Aggiungi(gf, "MRd [daNm]", FormatoNumeroRisultato("%11.2f", mrd / 100.0));
            // An end without figures of a check has no factor for it.
            AggiungiRigaFattoreCodice(r, gf, "S", med != 0 || mrd != 0 ? RisMurF(v, T::CoeffFless) : 1e5,
                                      c[Z::CodFlessione] != 0, TestoCodicePareteCA(c[Z::CodFlessione]));
            const int gv = r.Aggiungi(rs, "Taglio", {}, EsitoCodiceGruppo(c[Z::CodTaglio] != 0));
            r.Aggiungi(gv, "VEd [daN]", FormatoNumeroRisultato("%11.0f", ved));
            r.Aggiungi(gv, "VRd [daN]", FormatoNumeroRisultato("%11.0f", vrd));
            AggiungiRigaFattoreCodice(r, gv, "S", ved != 0 || vrd != 0 ? RisMurF(v, T::CoeffTaglio) : 1e5,
                                      c[Z::CodTaglio] != 0, TestoCodicePareteCA(c[Z::CodTaglio]));
            EsitoGruppoDaiFigli(r, rs);
        }
        r.Aggiungi(gt, "Esito", ok ? "Verificata" : "Non verificata", ok ? 0 : 1);
        if (!ok)
            r.Righe[static_cast<std::size_t>(gt)].Esito = 1;
    };
    if (p.NewVer && p.New_Slu.DatiVer.DOP.size() > 2) {
        // A designed wall with openings keeps two element results per
        // piece, its piers first, then its lintels: every piece in its group.
        for (const TPezzoPareteCA& pz : PezziPareteCA(p)) {
            if (!pz.Val[0][0])
                continue;
            if (pz.Trave) {
                gruppoTrave(slu, pz.Nome, pz.Val[0], pz.Cod[0], pz.Esito == EsitoPezzoSuperato);
                continue;
            }
            const int gm = r.Aggiungi(slu, pz.Nome);
            sezioni(gm, pz.Val[0], pz.Cod[0]);
            EsitoGruppoDaiFigli(r, gm);
            if (pz.Esito == EsitoPezzoFallito)
                r.Righe[static_cast<std::size_t>(gm)].Esito = EsitoRigaFallita;
        }
    } else if (p.NewVer) {
        const uint8_t* val[2] = {};
        const uint8_t* cod[2] = {};
        // One element result only when the wall was refused before its sections.
        for (int s = 0; s < std::min<int>(2, static_cast<int>(p.New_Slu.DatiVer.DOP.size())); ++s) {
            val[s] = p.New_Slu.DatiVer.DOP[static_cast<std::size_t>(s)].data();
            cod[s] = val[s] + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        }
        sezioni(slu, val, cod);
    } else if (p.Re_Slu.Get<uint8_t>(0) != 0) {
        // The block keeps up to ten pieces, the piers first, then the
        // lintels of a wall with openings: every pier with its sections,
        // each lintel with its outcome. A wall of one piece keeps its
        // sections straight under the limit state; a record counting none
        // still has its first piece read.
        const int n = std::clamp<int>(p.NumPezzi, 1, 10);
        int maschi = 0, travi = 0;
        for (int k = 1; k <= n; ++k) {
            const uint8_t* e = p.Re_Slu.data() + checkdata::TPareteReg::OffSez(k);
            // A piece the block never received (an older file counting more).
            if (k > 1 && std::all_of(e, e + checkdata::TPareteReg::DimSez, [](uint8_t b) { return b == 0; }))
                break;
            const uint8_t* val[2] = {e + Z::Sezione0, e + Z::Sezione1};
            const uint8_t* cod[2] = {e, e};
            // A lintel end carries its marker where a pier section keeps
            // the single of its height.
            const bool trave = val[0][PezzoTraveAperture::Tipo] == PezzoTraveAperture::MarcaTrave &&
                               std::fabs(RisMurF(val[0], Z::Z)) < 1e-20f;
            if (n == 1) {
                sezioni(slu, val, cod);
                continue;
            }
            if (trave) {
                gruppoTrave(slu, "Trave " + std::to_string(++travi), val, cod, e[Z::Esito] != 0);
                continue;
            }
            const int gm = r.Aggiungi(slu, "Maschio " + std::to_string(++maschi));
            sezioni(gm, val, cod);
            EsitoGruppoDaiFigli(r, gm);
            if (e[Z::Esito] == 0)
                r.Righe[static_cast<std::size_t>(gm)].Esito = 1;
        }
    }
    EsitoGruppoDaiFigli(r, slu);
    if (p.EsitoVerifica == checkdata::EV_KO && r.Righe[static_cast<std::size_t>(slu)].Esito != EsitoRigaFallita) {
        r.Righe[static_cast<std::size_t>(slu)].Esito = 1;
        r.Aggiungi(slu, "Esito", "Non verificata", 1, "La parete non ha superato la verifica.");
    }
    return r;
}

namespace {

// A pier record the checker left empty, but for a code: refused before any
// figure (data missing, or a method it cannot check).
bool RisElemMaschioRifiutato(const uint8_t* b, std::size_t da, std::size_t a)
{
    return std::all_of(b + da, b + a, [](uint8_t x) { return x == 0; });
}

// A reinforced pier's bending in its plane and across it: per direction
// the case of the lower factor (equal factors take the second), its forces
// and resistance.
void CompilaPressoFlessioneArmata(TRisultatiElemento& r, int slu, const uint8_t* b)
{
    namespace S = SezParete;
    const char* f = "%11.2f";
    const uint8_t cf = b[S::Codice];
    const int gf = r.Aggiungi(slu, "Presso-Flessione", {}, EsitoCodiceGruppo(cf != 0));
    static const char* const direzioni[2] = {"Direzione X", "Direzione Y"};
    for (std::size_t d = 0; d < 2; ++d) {
        const std::size_t c1 = S::Verifica * (2 * d), c2 = S::Verifica * (2 * d + 1);
        const float s1 = RisMurF(b, c1 + S::Coeff), s2 = RisMurF(b, c2 + S::Coeff);
        const std::size_t c = s2 <= s1 ? c2 : c1;
        const float sc = RisMurF(b, c + S::Coeff);
        const int gd = r.Aggiungi(gf, direzioni[d], {}, EsitoFattoreSicurezza(f, sc));
        // Axial forces compression positive, as the check took them.
        r.Aggiungi(gd, "Nsd [daN]", FormatoNumeroRisultato(f, RisMurF(b, c + S::N)));
        r.Aggiungi(gd, "Msd [daNm]", FormatoNumeroRisultato(f, RisMurF(b, c + S::M)));
        // The resisting point of the section: its axial force and moment.
        r.Aggiungi(gd, "Nrd [daN]", FormatoNumeroRisultato(f, RisMurF(b, c + S::NRd)));
        r.Aggiungi(gd, "Mrd [daNm]", FormatoNumeroRisultato(f, RisMurF(b, c + S::MRd)));
        // A bending code, not the masonry shear text the same number has.
        AggiungiRigaFattore(r, gd, "S", sc, TestoFlessioneMuraturaArmata(cf ? cf : uint8_t{5}), f);
    }
    if (cf && r.Righe[static_cast<std::size_t>(gf)].Esito != EsitoRigaFallita)
        r.Aggiungi(gf, "Esito", "Non verificato", 1, TestoFlessioneMuraturaArmata(cf));
    if (b[S::AreaMassima])
        r.Aggiungi(gf, "Avviso", "Armatura massima", -1, "L'armatura verticale ha raggiunto il massimo consentito.");
}

// A reinforced pier's shear with its bed-joint bars.
void CompilaTaglioArmata(TRisultatiElemento& r, int slu, const uint8_t* b)
{
    namespace A = MurArm;
    const uint8_t ct = b[A::CodArmatura];
    const int gt = r.Aggiungi(slu, "Taglio", {}, EsitoCodiceGruppo(ct != 0));
    if (ct && RisElemMaschioRifiutato(b, A::N, A::Pezzo)) {
        // Refused at the least bed-joint bars: no shear figure was computed.
        r.Aggiungi(gt, "Esito", "Non verificato", 1, RisElemTestoMuratura(ct));
        return;
    }
    r.Aggiungi(gt, "Nsd [daN]", FormatoNumeroRisultato("%5.2f", -RisMurF(b, A::N)));
    r.Aggiungi(gt, "Tsd [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, A::V)));
    // The stored strength is the characteristic fvk0 + 0.4 sigma_n (the
    // resistance divides it by gammaM): labelled fvd it would read as the
    // design value.
    r.Aggiungi(gt, "fvk [daN/cm²]", FormatoNumeroRisultato("%5.2f", RisMurF(b, A::fvd)));
    r.Aggiungi(gt, "Trd [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, A::Vres)));
    RisMurRigaS(r, gt, "%9.2f", RisMurF(b, A::Coeff), ct != 0, RisElemTestoMuratura(ct));
}

// A reinforced-masonry pier: its bars, and the bending in and across its
// plane (per direction the case of the lower factor; equal factors take the
// second) and the shear with the bed-joint bars.
void CompilaVerificheArmata(TRisultatiElemento& r, int gm, const uint8_t* b, const TOpzioniMuraturaRisultati& o)
{
    namespace A = MurArm;
    namespace S = SezParete;
    if (RisElemMaschioRifiutato(b, 0, S::Codice) && b[S::Codice] != 0) {
        const uint8_t c = b[A::CodArmatura];
        r.Aggiungi(gm, "Esito", "Non verificato", 1,
                   c ? (TestoCodiceMaschioMuratura(c).empty() ? RisElemTestoMuratura(c) : TestoCodiceMaschioMuratura(c))
                     : std::string("Verifica della muratura armata non eseguita (metodo di verifica non disponibile)."));
        return;
    }
    const int ga = r.Aggiungi(gm, "Armature");
    r.Righe[static_cast<std::size_t>(ga)].Espansa = true;
    auto lround = [](double v) { return std::to_string(static_cast<long>(std::nearbyint(v))); };
    // Bars the design did not reach are not shown as "0Ø0".
    r.Aggiungi(ga, "Orizzontali", b[A::Diametro] == 0 ? std::string("-")
                                                       : std::to_string(b[A::BarreStrato]) + "Ø" +
                                                             std::to_string(b[A::Diametro]) + "/" +
                                                             lround(RisMurF(b, A::Passo)) + " cm");
    r.Aggiungi(ga, "Verticali Bordi",
               std::to_string(b[S::Barre1] * std::max<int>(1, b[S::Righe1])) + "Ø" + std::to_string(b[S::Fi1]) + "/" +
                   lround(RisMurF(b, S::Passo1)) + " da inizio " + lround(o.BloccoLung / 2.0) + " cm");
    if (o.TipoDispArm != 1)
        r.Aggiungi(ga, "Verticali Distribuiti",
                   b[S::Barre2] == 0 || b[S::Fi2] == 0
                       ? std::string("-")
                       : std::to_string(b[S::Barre2] * std::max<int>(1, b[S::Righe2])) + "Ø" +
                             std::to_string(b[S::Fi2]) + "/" + lround(RisMurF(b, S::Passo2)) + " cm");
    r.Aggiungi(ga, "As vert. [cm²]", FormatoNumeroRisultato("%7.2f", RisMurF(b, S::AreaTot)));

    const int slu = r.Aggiungi(gm, "Slu");
    r.Righe[static_cast<std::size_t>(slu)].Espansa = true;
    CompilaPressoFlessioneArmata(r, slu, b);
    CompilaTaglioArmata(r, slu, b);
    EsitoGruppoDaiFigli(r, slu);
}

// The lateral compression of a pier checked to the older rules or the
// Eurocode, bottom section then top: the axial force, the moment across
// the thickness, the reduction factor, the resisting force and the factor
// (the entry's second force, the axial force again, is not shown).
void CompilaCompressioneLateraleEC(TRisultatiElemento& r, int slu, const uint8_t* b)
{
    namespace D = MurDM05;
    RisElemGruppoSezioni(r, slu, "Compressione laterale", D::CL0, D::CL1, [&](int s, std::size_t o) {
        const uint8_t c = b[o];
        r.Aggiungi(s, "Nv [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, o + 1)));
        r.Aggiungi(s, "Mfp [daNm]", FormatoNumeroRisultato("%5.2f", RisMurF(b, o + 9)));
        r.Aggiungi(s, "CPhi", FormatoNumeroRisultato("%5.2f", RisMurF(b, o + 13)));
        r.Aggiungi(s, "Nr [daN]", FormatoNumeroRisultato("%5.2f", RisMurF(b, o + 17)));
        RisMurRigaS(r, s, "%9.2f", RisMurF(b, o + 21), c != 0, RisElemTestoMuratura(c));
        return c;
    });
}

// The limit-state groups of pier j (from 1) under the current rules: "Slv"
// always, "Slc" and "Sld res" when their blocks ran, "Sld" from the
// ultimate block's damage-limitation checks when they ran.
void CompilaVerificheDM08(TRisultatiElemento& r, int gm, const checkdata::TParete& p, int j,
                          const TOpzioniMuraturaRisultati& o)
{
    using namespace MurNtc;
    const uint8_t* slv = p.VerMurDM08.data() + Pezzo * static_cast<std::size_t>(j - 1);
    const uint8_t* slc = slv + Blocco;
    const uint8_t* sldRes = slv + 2 * Blocco;
    RisElemBloccoMuratura(r, r.Aggiungi(gm, "Slv"), p, slv, o, false);
    if (slc[Eseguito])
        RisElemBloccoMuratura(r, r.Aggiungi(gm, "Slc"), p, slc, o, false);
    if (slv[FlagSLD])
        RisElemBloccoMuratura(r, r.Aggiungi(gm, "Sld"), p, slv, o, true);
    if (sldRes[Eseguito])
        RisElemBloccoMuratura(r, r.Aggiungi(gm, "Sld res"), p, sldRes, o, false);
}

// A pier of plain masonry checked to the older rules or the Eurocode.
void CompilaVerificheEC(TRisultatiElemento& r, int gm, const checkdata::TParete& p, const uint8_t* b,
                        const TOpzioniMuraturaRisultati& o)
{
    namespace D = MurDM05;
    const int slu = r.Aggiungi(gm, "Slu");
    r.Righe[static_cast<std::size_t>(slu)].Espansa = true;
    if (o.VerSnell && !o.Esistente && (b[D::CodSnellezza] || RisMurF(b, D::Lambda) > 0))
        CompilaSnellezza(r, slu, p, b, D::CodSnellezza, D::Rho, D::Lambda);
    CompilaPressoFlessione(r, slu, b, D::PF0, D::PF1);
    CompilaTaglioScorrimento(r, slu, b, D::TS0, D::TS1);
    // The lateral compression, where the run checked it.
    if (!RisElemMaschioRifiutato(b, D::CL1, D::CL0 + 25))
        CompilaCompressioneLateraleEC(r, slu, b);
    EsitoGruppoDaiFigli(r, slu);
}

} // namespace

std::string TestoFlessioneMuraturaArmata(uint8_t codice)
{
    if (codice == 0)
        return {};
    // The texts the check log gives for the pier's codes.
    if (const std::string t = TestoErroreMuraturaArmata(codice); t.find_first_not_of(' ') != std::string::npos)
        return t;
    // The section design's own refusal: no two rows of bars fit.
    if (codice == CodSezionePareteCorta)
        return TestoCodicePareteCA(codice);
    return RisElemTestoMuratura(codice);
}

TOpzioniMuraturaRisultati OpzioniMuraturaPreferenze(bool esistente)
{
    TOpzioniMuraturaRisultati o;
    o.Esistente = esistente;
    const auto& pa = checkdata::PreferenzeVerifiche().Slu.PareteMurArm;
    o.BloccoLung = static_cast<double>(pa.BloccoLung);
    o.TipoDispArm = pa.TipoDispArm;
    o.VerSnell = static_cast<bool>(checkdata::PreferenzeVerifiche().Slu.PareteMur.VerSnell);
    if (esistente) {
        // As the checker read them; a file it could not read either leaves
        // the group shown.
        try {
            o.VerTaglDiag =
                corlin::LeggiPreferenzeCalcoloPGA(checkdata::NomeFileLavoro(".prefCalPGA")).PareteMur_VerTaglDiag != 0;
        } catch (const std::exception&) {
        }
    }
    return o;
}

TRisultatiElemento RisultatiPareteMuratura(const checkdata::TParete& p, bool esistente)
{
    TOpzioniMuraturaRisultati o;
    o.Esistente = esistente;
    return RisultatiPareteMuratura(p, o);
}

TRisultatiElemento RisultatiPareteMuratura(const checkdata::TParete& p, const TOpzioniMuraturaRisultati& o)
{
    using namespace MurNtc;
    TRisultatiElemento r;
    r.Titolo = "Parete in muratura";
    RisElemDatiParete(r, p);
    if (p.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const bool armata = p.TipoMuratura == checkdata::TMuratura_Arm;
    const bool dm05 = !armata && (p.Normativa == vantor::TNormativa::Norm2 || p.Normativa == vantor::TNormativa::Eurocodici);
    const bool ntc = !armata && (p.Normativa == vantor::TNormativa::DM2008 || p.Normativa == vantor::TNormativa::DM2018);
    if (o.Esistente)
        RisElemPgaMuratura(r, p);
    if ((p.TipoMuratura != checkdata::TMuratura_Norm && p.TipoMuratura != checkdata::TMuratura_Tel && !armata) ||
        (!armata && !dm05 && !ntc)) {
        r.Aggiungi(-1, "Esito", p.EsitoVerifica == checkdata::EV_OK ? "Verificata" : "Non verificata",
                   p.EsitoVerifica == checkdata::EV_OK ? 0 : 1,
                   "Il dettaglio di questo tipo di muratura non è ancora disponibile in questa finestra.");
        return r;
    }
    if (armata || dm05) {
        r.Titolo = armata ? "Parete in muratura armata" : "Parete in muratura";
        const int n = std::clamp<int>(p.NumPezzi, 0, 20);
        for (int j = 1; j <= n; ++j) {
            r.Sezioni.push_back("Maschio " + std::to_string(j));
            const int gm = r.Aggiungi(-1, "Maschio " + std::to_string(j));
            r.Righe[static_cast<std::size_t>(gm)].Sezione = j;
            r.Righe[static_cast<std::size_t>(gm)].Espansa = j == 1;
            RisElemLunghezzaMaschio(r, gm, p, j);
            if (armata)
                CompilaVerificheArmata(r, gm, p.VerMurArm.data() + MurArm::Pezzo * static_cast<std::size_t>(j - 1), o);
            else
                CompilaVerificheEC(r, gm, p, p.VerMurDM05.data() + MurDM05::Pezzo * static_cast<std::size_t>(j - 1), o);
            EsitoGruppoDaiFigli(r, gm);
        }
        return r;
    }
    const int n = std::clamp<int>(p.NumPezzi, 0, 20);
    for (int j = 1; j <= n; ++j) {
        r.Sezioni.push_back("Maschio " + std::to_string(j));
        const int gm = r.Aggiungi(-1, "Maschio " + std::to_string(j));
        r.Righe[static_cast<std::size_t>(gm)].Sezione = j;
        r.Righe[static_cast<std::size_t>(gm)].Espansa = j == 1;
        RisElemLunghezzaMaschio(r, gm, p, j);
        CompilaVerificheDM08(r, gm, p, j, o);
        EsitoGruppoDaiFigli(r, gm);
    }
    return r;
}

} // namespace checks
