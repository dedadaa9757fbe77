// Rows of the result windows of rafts and plates, floor strips and
// beam-column joints, read from their records as the check run wrote them.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "checks/floors/UCalcSolaioTraveCont.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checkdata/import/UImportaFerri.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UTipologiaComposta.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/plates/UVerificaPiastre.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

float RisAltriF(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}

double RisAltriD(const uint8_t* p, std::size_t off)
{
    double v;
    std::memcpy(&v, p + off, 8);
    return v;
}


void RisAltriEspandi(TRisultatiElemento& r, int riga) { r.Righe[static_cast<std::size_t>(riga)].Espansa = true; }

// The files are read from the working base name given, the project's own
// left as it was.

} // namespace

TNormaRisultati NormaRisultatiModello(const nubrel::TInputMovra& m)
{
    const auto& c = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    TNormaRisultati n;
    n.Normativa = c.Normativa;
    n.Metodo = c.MetodoVerifica;
    n.Esistente = c.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    n.ClasseDuttilita = c.ClasseDuttilita;
    return n;
}

std::string DidascaliaStatoLimite(const TNormaRisultati& n)
{
    const bool nuova = n.Normativa == vantor::TNormativa::DM2008 || n.Normativa == vantor::TNormativa::DM2018;
    if (n.Esistente && !nuova)
        return "Ds";
    if (nuova)
        return "Slv";
    return n.Metodo == 1 ? "Ta" : "Slu";
}

// ---------------------------------------------------------------------------
// Rafts and plates.

TPlateaRisultati LeggiPlateaRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello)
{
    ControllaFamigliaRisultati(base, checkdata::TFamigliaRecord::Platee, modello);
    namespace fs = std::filesystem;
    const std::string fam = "delle platee";
    TPlateaRisultati out;
    const auto b = RecordFissoRisultati(fs::path(base.string() + ".Platee"), sizeof(checkdata::TPLatea), indice, fam);
    out.Record = std::make_shared<checkdata::TPLatea>();
    std::memcpy(out.Record->data(), b.data(), b.size());
    const auto& p = *out.Record;
    if (p.Get<uint8_t>(checkdata::TPLatea::EsitoVerifica) > checkdata::EV_KO)
        throw vantor::EMovra(MessaggioRisultatoDanneggiato(indice, fam, "esito sconosciuto"));
    if (modello) {
        const int piano = p.Get<uint8_t>(checkdata::TPLatea::Piano);
        const int num = p.Get<int32_t>(checkdata::TPLatea::NumPla);
        const auto& solai = modello->SolaiPlatee;
        if (piano <= nubrel::MaxPiani && num >= 1 && num <= solai.numElementi(piano)) {
            const auto mg = solai.getMaglia(num, piano);
            for (int v = 1; v <= std::clamp<int>(mg.NumVertici, 0, nubrel::TSol::MaxVertici); ++v)
                out.Fili.push_back(mg.Vertici[v]);
        }
    }
    if (p.Get<uint8_t>(checkdata::TPLatea::Mater) != checkdata::MatCA)
        return out;
    TBaseRisultatiElem guardia(base);
    const fs::path ris = checkdata::NomeFileLavoro(".PlateeRis");
    std::error_code ec;
    const auto dimRis = fs::is_regular_file(ris, ec) ? fs::file_size(ris, ec) : 0;
    std::shared_ptr<checkdata::TDatiOutput_Pia>* dove[3] = {&out.Slu, &out.Slc, &out.Sld};
    const std::size_t blocchi[3] = {checkdata::TPLatea::Slu, checkdata::TPLatea::Slc, checkdata::TPLatea::Sld};
    for (int k = 0; k < 3; ++k) {
        if (!p.Eseguita(blocchi[k]))
            continue;
        const int64_t pos = p.NumPosRisultati(blocchi[k]);
        if (pos < 0 || static_cast<uint64_t>(pos) >= dimRis)
            throw vantor::EMovra(MessaggioRisultatoDanneggiato(indice, fam, "uscita della piastra assente da \".PlateeRis\""));
        auto o = std::make_shared<checkdata::TDatiOutput_Pia>();
        try {
            checkdata::LeggiRisultatiPlatea(checkdata::MatCA, *o, pos);
        } catch (const std::exception& e) {
            throw vantor::EMovra(MessaggioRisultatoDanneggiato(indice, fam, e.what()));
        }
        *dove[k] = std::move(o);
    }
    return out;
}

namespace {

// Booleans after the 26 code bytes of a plate output: which checks ran.
constexpr std::size_t RisPiaEffFlex = 26, RisPiaEffTens = 27, RisPiaEffFess = 28, RisPiaEffTaglio = 29,
                      RisPiaEffSpessore = 31, RisPiaEffPunz = 34;

std::string RisPiaMsg(uint8_t codice) { return codice ? MessaggioCodicePiastra(codice) : std::string(); }

// `blocco` the bars of the whole plate (Arm_Prog_BloccoP) or of a zone.
void RisPiaArmatura(TRisultatiElemento& r, int padre, const checkdata::T_APBl& blocco, bool esistente)
{
    const int g = r.Aggiungi(padre, "Armatura");
    RisAltriEspandi(r, g);
    const char* nomi[2] = {"Direzione X", "Direzione Y"};
    for (int k = 0; k < 2; ++k) {
        const auto a = checkdata::T_Arm_Prog::Leggi(blocco.data() + checkdata::T_Arm_Prog::OffBarreLungo(k == 0));
        const int d = r.Aggiungi(g, nomi[k]);
        r.Aggiungi(d, "Cop Sup [cm]", FormatoNumeroRisultato("%2.1f", a.Copr_Sup));
        r.Aggiungi(d, "Cop Inf [cm]", FormatoNumeroRisultato("%2.1f", a.Copr_Inf));
        const std::string barre = "Ø" + std::to_string(a.FiTond) + "/" +
                                  std::to_string(static_cast<long long>(std::trunc(a.Interax_AP))) + " cm";
        r.Aggiungi(d, "Estr.", barre);
        r.Aggiungi(d, "Intr.", barre);
        // The plate's shear is checked on the concrete alone: no links designed.
        r.Aggiungi(d, "Trasv.", esistente ? "-" : "non necessaria");
    }
}

// A direction is that of its bars, as "Direzione X" of the reinforcement
// and the sheets: X the bars along x, with their codes (the _X ones) and
// their value records, which the check keeps second (the bars along y's,
// beside ArmBl_X, first).
void RisPiaFlessione(TRisultatiElemento& r, int padre, const uint8_t* cod, const uint8_t* flex, const char* nome,
                     checkdata::TRecordCodiciErrorPia::Codice cx, checkdata::TRecordCodiciErrorPia::Codice cy)
{
    const int g = r.Aggiungi(padre, nome, {}, EsitoCodiceGruppo(cod[cx] + cod[cy] != 0));
    const char* dir[2] = {"X", "Y"};
    const uint8_t c[2] = {cod[cx], cod[cy]};
    for (std::size_t k = 0; k < 2; ++k) {
        const uint8_t* f = flex + 32 * (1 - k);
        const int d = r.Aggiungi(g, dir[k], {}, EsitoCodiceGruppo(c[k] != 0));
        r.Aggiungi(d, "Msd [daNm/m]", FormatoNumeroRisultato("%11.2f", RisAltriF(f, 0) / 100.0));
        r.Aggiungi(d, "Mrd [daNm/m]", FormatoNumeroRisultato("%11.2f", RisAltriF(f, 4) / 100.0));
        AggiungiRigaFattoreCodice(r, d, "S", RisAltriF(f, 16), c[k], RisPiaMsg(c[k]), "%11.2f");
    }
    EsitoGruppoDaiFigli(r, g);
}

void RisPiaTaglio(TRisultatiElemento& r, int padre, const uint8_t* cod, const uint8_t* t,
                  checkdata::TRecordCodiciErrorPia::Codice codice = checkdata::TRecordCodiciErrorPia::ByteVerTaglio)
{
    const uint8_t c = cod[codice];
    const int g = r.Aggiungi(padre, "Taglio", {}, EsitoCodiceGruppo(c != 0));
    r.Aggiungi(g, "Vsd [daN/m]", FormatoNumeroRisultato("%9.0f", RisAltriF(t, 0)));
    r.Aggiungi(g, "Vrd [daN/m]", FormatoNumeroRisultato("%9.0f", RisAltriF(t, 20)));
    AggiungiRigaFattoreCodice(r, g, "S", RisAltriF(t, 44), c, RisPiaMsg(c), "%9.2f");
    EsitoGruppoDaiFigli(r, g);
}

const char* RisPiaCombinazione(int k, vantor::TNormativa norma)
{
    return k == 0 ? (norma == vantor::TNormativa::Eurocodici ? "Caratteristica" : "Rara") : k == 1 ? "Frequente" : "Quasi permanente";
}

void RisPiaTensioni(TRisultatiElemento& r, int padre, const uint8_t* cod, const uint8_t* sle, vantor::TNormativa norma)
{
    using C = checkdata::TRecordCodiciErrorPia;
    const C::Codice cx[3] = {C::ByteVerSLE_TensEs_RR_X, C::ByteVerSLE_TensEs_FF_X, C::ByteVerSLE_TensEs_QP_X};
    const C::Codice cy[3] = {C::ByteVerSLE_TensEs_RR_Y, C::ByteVerSLE_TensEs_FF_Y, C::ByteVerSLE_TensEs_QP_Y};
    const int g = r.Aggiungi(padre, norma == vantor::TNormativa::DM2018 ? "Stato limite di limitazione delle tensioni" : "Stato Tensionale");
    for (int k = 0; k < 3; ++k) {
        // A combination with no limit set was not checked.
        const uint8_t* px = sle + 192 + 28 * static_cast<std::size_t>(3 + k);
        const uint8_t* py = sle + 192 + 28 * static_cast<std::size_t>(k);
        if (!(RisAltriF(px, 4) > 0) && !(RisAltriF(px, 16) > 0))
            continue;
        const int gc = r.Aggiungi(g, RisPiaCombinazione(k, norma));
        const uint8_t* p[2] = {px, py};
        const uint8_t c[2] = {cod[cx[k]], cod[cy[k]]};
        for (int d = 0; d < 2; ++d) {
            const int gd = r.Aggiungi(gc, d == 0 ? "X" : "Y", {}, EsitoCodiceGruppo(c[d] != 0));
            const uint8_t* e = p[d];
            r.Aggiungi(gd, "Msd [daNm/m]", FormatoNumeroRisultato("%9.2f", RisAltriF(e, 0) / 100.0));
            // A stress the combination sets no limit to (the steel's under
            // the quasi-permanent one) has none: "-", not a limit of 0.
            auto limite = [&](std::size_t off) {
                return RisAltriF(e, off) > 0 ? FormatoNumeroRisultato("%8.2f", RisAltriF(e, off)) : std::string("-");
            };
            r.Aggiungi(gd, "σ C [daN/cm²]", FormatoNumeroRisultato("%9.2f", RisAltriF(e, 8)));
            r.Aggiungi(gd, "σ Clim [daN/cm²]", limite(4));
            if (RisAltriF(e, 4) > 0)
                AggiungiRigaFattoreCodice(r, gd, "Sc", RisAltriF(e, 12), 0, RisPiaMsg(c[d]), "%8.2f");
            r.Aggiungi(gd, "σ S [daN/cm²]", FormatoNumeroRisultato("%8.2f", RisAltriF(e, 20)));
            r.Aggiungi(gd, "σ Slim [daN/cm²]", limite(16));
            if (RisAltriF(e, 16) > 0)
                AggiungiRigaFattoreCodice(r, gd, "Ss", RisAltriF(e, 24), 0, RisPiaMsg(c[d]), "%7.2f");
            if (c[d])
                r.Aggiungi(gd, "Esito", "Non verificata", 1, RisPiaMsg(c[d]));
        }
    }
    EsitoGruppoDaiFigli(r, g);
}

// `mcr` the plate's cracking moment (daN·cm/m), none in an output written
// before it was kept.
void RisPiaFessure(TRisultatiElemento& r, int padre, const uint8_t* cod, const uint8_t* sle, vantor::TNormativa norma,
                   std::optional<float> mcr)
{
    using C = checkdata::TRecordCodiciErrorPia;
    const C::Codice cx[3] = {C::ByteVerSLE_Fess_RR_X, C::ByteVerSLE_Fess_FF_X, C::ByteVerSLE_Fess_QP_X};
    const C::Codice cy[3] = {C::ByteVerSLE_Fess_RR_Y, C::ByteVerSLE_Fess_FF_Y, C::ByteVerSLE_Fess_QP_Y};
    const int g = r.Aggiungi(padre, "Fessurazione");
    for (int k = 0; k < 3; ++k) {
        const uint8_t* px = sle + 32 * static_cast<std::size_t>(3 + k);
        const uint8_t* py = sle + 32 * static_cast<std::size_t>(k);
        if (!(RisAltriF(px, 8) > 0))
            continue;
        const int gc = r.Aggiungi(g, RisPiaCombinazione(k, norma));
        const uint8_t* p[2] = {px, py};
        const uint8_t c[2] = {cod[cx[k]], cod[cy[k]]};
        for (int d = 0; d < 2; ++d) {
            const int gd = r.Aggiungi(gc, d == 0 ? "X" : "Y", {}, EsitoCodiceGruppo(c[d] != 0));
            const uint8_t* e = p[d];
            r.Aggiungi(gd, "Msd [daNm/m]", FormatoNumeroRisultato("%9.2f", RisAltriF(e, 0) / 100.0));
            // The uncracked section's moment, the same in both directions.
            if (mcr)
                r.Aggiungi(gd, "Mcr [daNm/m]", FormatoNumeroRisultato("%9.2f", *mcr / 100.0));
            else
                r.Aggiungi(gd, "Mcr [daNm/m]", "-", EsitoRigaSemplice,
                           "Momento di fessurazione non conservato nel risultato (verifica eseguita con una "
                           "versione precedente): eseguire di nuovo la verifica della platea.");
            // The check keeps the widths in mm, as the preferences give the limit.
            r.Aggiungi(gd, "Wk [mm]", FormatoNumeroRisultato("%6.3f", RisAltriD(e, 16)));
            r.Aggiungi(gd, "Wk max [mm]", FormatoNumeroRisultato("%6.3f", RisAltriF(e, 8)));
            AggiungiRigaFattoreCodice(r, gd, "S", RisAltriF(e, 24), c[d], RisPiaMsg(c[d]), "%6.2f");
        }
    }
    EsitoGruppoDaiFigli(r, g);
}

// The groups of one limit state from one plate output.
void RisPiaStatoLimite(TRisultatiElemento& r, int padre, const checkdata::TDatiOutput_Pia& o, const TNormaRisultati& n)
{
    using C = checkdata::TRecordCodiciErrorPia;
    const uint8_t* cod = o.RecordCodiciErrorPia.data();
    if (n.Metodo == 0 && cod[RisPiaEffFlex])
        RisPiaFlessione(r, padre, cod, o.DatiVerifiche.FlexSlu.data(), "Flessione", C::ByteVerSLU_X, C::ByteVerSLU_Y);
    if (n.Metodo == 0 && cod[RisPiaEffTaglio])
        RisPiaTaglio(r, padre, cod, o.DatiVerifiche.Taglio.data());
    const uint8_t* sec = o.RecordCodiciError_BlSec.data();
    if (sec[RisPiaEffPunz]) {
        const uint8_t c = sec[C::Byte_Ver_Punz];
        const int g = r.Aggiungi(padre, "Punzonamento", {}, c ? 1 : 0);
        r.Aggiungi(g, "Esito", c ? "Non verificata" : "Verificata", c ? 1 : 0, RisPiaMsg(c));
    }
}

// The damage limit's resistance the ultimate run checks beside its own
// (its flags tell which ran): bending from its own records and codes, the
// shear of the governing strip.
constexpr std::size_t RisPiaEffSld = 32, RisPiaEffTaglioSld = 33;
void RisPiaResistenzaSld(TRisultatiElemento& r, int padre, const checkdata::TDatiOutput_Pia& o)
{
    using C = checkdata::TRecordCodiciErrorPia;
    const uint8_t* cod = o.RecordCodiciErrorPia.data();
    if (cod[RisPiaEffSld])
        RisPiaFlessione(r, padre, cod, o.DatiVerifiche.RisVer_SLD.data(), "Flessione", C::ByteVerSLD_X,
                        C::ByteVerSLD_YY);
    if (cod[RisPiaEffTaglioSld])
        RisPiaTaglio(r, padre, cod, o.DatiVerifiche.Taglio_SLD.data(), C::ByteVerTAGLIO_SLD);
}

// Where the record of a column's zone keeps its values: its number (from
// 0), the bending (64 bytes), the shear (52), the service records (360),
// the damage limit's bending and shear, the punching stress, its
// resistance and their ratio.
namespace ZonaPia {
constexpr std::size_t Indice = 0, Flex = 4, Taglio = 68, Sle = 120, FlexSld = 480, TaglioSld = 544, PunzEd = 596,
                      PunzRd = 600, PunzS = 604;
}

// The zone round the column that governs the check by zones: its bars, and
// per limit state its bending, shear and punching, its damage limit's
// resistance and its service records, each where the run checked it. The
// zones' codes are kept for all zones together: a zone that fails marks
// the governing one, the worst.
void RisPiaZonaCritica(TRisultatiElemento& r, const checkdata::TDatiOutput_Pia& o, const TNormaRisultati& n)
{
    using C = checkdata::TRecordCodiciErrorPia;
    const uint8_t* sec = o.RecordCodiciError_BlSec.data();
    const auto& v = o.DatiVerifiche.Ver_BlokSec;
    const std::size_t k = v.data()[ZonaPia::Indice];
    if (!o.BPres_Bl_Sec || !sec[RisPiaEffFlex] || k >= o.DatiArmPia.Arm_Prog_BlocchiSec.size())
        return;
    const uint8_t* z = v.data();
    const int g = r.Aggiungi(-1, "Zona critica");
    r.Aggiungi(g, "Pilastro", std::to_string(k + 1));
    RisPiaArmatura(r, g, o.DatiArmPia.Arm_Prog_BlocchiSec[k], n.Esistente);
    r.Righe[static_cast<std::size_t>(r.Cerca(g, "Armatura"))].Espansa = false;
    const int slu = r.Aggiungi(g, DidascaliaStatoLimite(n));
    RisAltriEspandi(r, slu);
    if (n.Metodo == 0) {
        RisPiaFlessione(r, slu, sec, z + ZonaPia::Flex, "Flessione", C::ByteVerSLU_X, C::ByteVerSLU_Y);
        if (sec[RisPiaEffTaglio])
            RisPiaTaglio(r, slu, sec, z + ZonaPia::Taglio);
    }
    if (sec[RisPiaEffPunz]) {
        const uint8_t c = sec[C::Byte_Ver_Punz];
        const int gp = r.Aggiungi(slu, "Punzonamento", {}, EsitoCodiceGruppo(c != 0));
        // One older code's rule checks the punching force, the others the
        // stress on the control perimeter, as the checker does.
        const bool forze = n.Normativa == vantor::TNormativa::Norm2;
        r.Aggiungi(gp, forze ? "Vsd [daN]" : "vsd [daN/cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(z, ZonaPia::PunzEd)));
        r.Aggiungi(gp, forze ? "Vrd [daN]" : "vrd [daN/cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(z, ZonaPia::PunzRd)));
        AggiungiRigaFattoreCodice(r, gp, "S", RisAltriF(z, ZonaPia::PunzS), c, RisPiaMsg(c), "%11.2f");
    }
    EsitoGruppoDaiFigli(r, slu);
    if (sec[RisPiaEffSld] || sec[RisPiaEffTaglioSld]) {
        const int gs = r.Aggiungi(g, "Sld");
        if (sec[RisPiaEffSld])
            RisPiaFlessione(r, gs, sec, z + ZonaPia::FlexSld, "Flessione", C::ByteVerSLD_X, C::ByteVerSLD_YY);
        if (sec[RisPiaEffTaglioSld])
            RisPiaTaglio(r, gs, sec, z + ZonaPia::TaglioSld, C::ByteVerTAGLIO_SLD);
        EsitoGruppoDaiFigli(r, gs);
    }
    if (n.Metodo == 0 && !n.Esistente && (sec[RisPiaEffTens] || sec[RisPiaEffFess])) {
        const int ge = r.Aggiungi(g, "Sle");
        if (sec[RisPiaEffTens])
            RisPiaTensioni(r, ge, sec, z + ZonaPia::Sle, n.Normativa);
        if (sec[RisPiaEffFess])
            RisPiaFessure(r, ge, sec, z + ZonaPia::Sle, n.Normativa, o.MomentoFessurazione);
        EsitoGruppoDaiFigli(r, ge);
    }
    EsitoGruppoDaiFigli(r, g);
}

// The settlements of the raft under the service combinations the run
// checked, group "Cedimenti fondazione" (none when no combination ran).
void RisPiaCedimentiServizio(TRisultatiElemento& r, int padre, const checkdata::TPLatea& p, vantor::TNormativa norma)
{
    using P = checkdata::TPLatea;
    static_assert(sizeof(checkdata::TCedimentoSL) <= P::DimCedimentoSL);
    const char* const comb[3] = {norma == vantor::TNormativa::Eurocodici ? "Carat." : "Rara", "Frequente",
                                 "Quasi permanente"};
    int g = -1;
    for (std::size_t k = 0; k < 3; ++k) {
        checkdata::TCedimentoSL ced;
        std::memcpy(&ced, p.data() + P::Sle + k * P::DimCedimentoSL, sizeof ced);
        if (!ced.Eseguito)
            continue;
        if (g < 0)
            g = r.Aggiungi(padre, "Cedimenti fondazione");
        RigheCedimentoServizio(r, g, ced, comb[k]);
    }
    if (g >= 0)
        EsitoGruppoDaiFigli(r, g);
}

} // namespace

namespace {

// The soil's bearing capacity under a raft, the cases the run checked
// (entries A1 long and short term, A2 long and short term): depth, limit
// and design pressures, the pressure on the soil and the factor, whose
// message is the geotechnical code's (the warning's when there is one).
// `blocco` the limit state's entries (PortFondSlu, PortFondSlc, PortFondSld).
void CompilaPortanzaPlatea(TRisultatiElemento& r, int padre, const checkdata::TPLatea& p, const TNormaRisultati& n,
                           std::size_t blocco = checkdata::TPLatea::PortFondSlu)
{
    using A = checkdata::TPLateaPortFondAx;
    static constexpr int voci[2][2] = {{0, 1}, {2, 3}};
    RighePortanzaRisultati(
        r, padre, p.data() + blocco, A::DimEntry, voci, n.Normativa == vantor::TNormativa::Norm2,
        {{"Prof. [cm]", 1}, {"qlim [daN/cm²]", 9}, {"qlimd [daN/cm²]", 13}, {"σt [daN/cm²]", 5}}, 17);
}

} // namespace

TRisultatiElemento RisultatiPlateaCA(const TPlateaRisultati& pl, const TNormaRisultati& n)
{
    using P = checkdata::TPLatea;
    using C = checkdata::TRecordCodiciErrorPia;
    if (!pl.Record)
        throw vantor::EMovra("Nessuna platea letta");
    const auto& p = *pl.Record;
    TRisultatiElemento r;
    r.Titolo = "Platea C.A.";
    const int dati = r.Aggiungi(-1, "Dati");
    RisAltriEspandi(r, dati);
    r.Aggiungi(dati, "Impalcato", std::to_string(p.Get<uint8_t>(P::Piano)));
    if (!pl.Fili.empty()) {
        std::string fili;
        for (int f : pl.Fili)
            fili += (fili.empty() ? "" : ",") + std::to_string(f);
        r.Aggiungi(dati, "Fili", fili);
    }
    r.Aggiungi(dati, "Platea", std::to_string(p.Get<int32_t>(P::NumPla)));
    r.Aggiungi(dati, "Spessore [cm]", FormatoNumeroRisultato("%.0f", std::nearbyint(p.Get<float>(P::Spess))));
    const uint8_t esito = p.Get<uint8_t>(P::EsitoVerifica);
    if (esito == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    if (n.Esistente) {
        // The capacity ground accelerations of an assessed raft: the
        // collapse one only where that limit state was checked.
        checkdata::TPGALamda slv, slc;
        std::memcpy(slv.VetPga, p.data() + P::PGALamda_slv, sizeof slv.VetPga);
        std::memcpy(slc.VetPga, p.data() + P::PGALamda_slc, sizeof slc.VetPga);
        if (n.Normativa == vantor::TNormativa::DM2008 || n.Normativa == vantor::TNormativa::DM2018) {
            r.Aggiungi(dati, "PGA Slv", slv.AsString());
            if (p.Eseguita(P::Slc))
                r.Aggiungi(dati, "PGA Slc", slc.AsString());
        } else {
            r.Aggiungi(dati, "PGA ds", slv.AsString());
        }
    }
    if (!pl.Slu) {
        // The raft was refused before its plate was checked (no mesh, no results).
        r.Aggiungi(-1, "Esito", esito != checkdata::EV_KO ? "Verificata" : "Non verificata",
                   esito != checkdata::EV_KO ? 0 : 1,
                   esito != checkdata::EV_KO ? std::string()
                                             : "La platea non è stata verificata: " +
                                                   MessaggioCodicePiastra(CodPiastra::SenzaMesh));
        return r;
    }
    const auto& o = *pl.Slu;
    RisPiaArmatura(r, -1, o.DatiArmPia.Arm_Prog_BloccoP, n.Esistente);
    const uint8_t* cod = o.RecordCodiciErrorPia.data();
    if (cod[RisPiaEffSpessore]) {
        const uint8_t c = cod[C::ByteControlloSpessorePia];
        const int g = r.Aggiungi(-1, "Controllo Spessore", {}, c ? 1 : 0);
        const uint8_t* s = o.DatiVerifiche.DatiControlloSpessore.data();
        r.Aggiungi(g, "H min [cm]", FormatoNumeroRisultato("%7.1f", RisAltriF(s, 0)));
        r.Aggiungi(g, "H [cm]", FormatoNumeroRisultato("%7.1f", RisAltriF(s, 4)));
        r.Aggiungi(g, "Esito", "-", c ? 1 : 0, RisPiaMsg(c));
    }
    const int slu = r.Aggiungi(-1, DidascaliaStatoLimite(n));
    RisAltriEspandi(r, slu);
    RisPiaStatoLimite(r, slu, o, n);
    CompilaPortanzaPlatea(r, slu, p, n);
    // Under allowable stresses the settlements belong to the one state checked.
    if (n.Metodo == 1)
        RisPiaCedimentiServizio(r, slu, p, n.Normativa);
    EsitoGruppoDaiFigli(r, slu);
    if (pl.Slc) {
        const int g = r.Aggiungi(-1, "Slc");
        RisPiaStatoLimite(r, g, *pl.Slc, n);
        CompilaPortanzaPlatea(r, g, p, n, P::PortFondSlc);
        EsitoGruppoDaiFigli(r, g);
    }
    // The damage limit: the resistance the ultimate run checked beside its
    // own, the soil's bearing capacity and the settlement of that state.
    {
        const int g = r.Aggiungi(-1, "Sld");
        RisPiaResistenzaSld(r, g, o);
        CompilaPortanzaPlatea(r, g, p, n, P::PortFondSld);
        RigheCedimentoSld(r, g, checkdata::TCedimentoSLD(p.data() + P::CedSLD));
        if (r.Figli(g).empty())
            r.Righe.pop_back();
        else
            EsitoGruppoDaiFigli(r, g);
    }
    if (pl.Sld) {
        const int g = r.Aggiungi(-1, "Sld Res");
        RisPiaStatoLimite(r, g, *pl.Sld, n);
        EsitoGruppoDaiFigli(r, g);
    }
    // The service states of a new building checked on limit states.
    if (n.Metodo == 0 && !n.Esistente) {
        const int g = r.Aggiungi(-1, "Sle");
        if (cod[RisPiaEffTens])
            RisPiaTensioni(r, g, cod, o.DatiVerifiche.SLE.data(), n.Normativa);
        if (cod[RisPiaEffFess])
            RisPiaFessure(r, g, cod, o.DatiVerifiche.SLE.data(), n.Normativa, o.MomentoFessurazione);
        RisPiaCedimentiServizio(r, g, p, n.Normativa);
        if (r.Figli(g).empty())
            r.Righe.pop_back();
        else
            EsitoGruppoDaiFigli(r, g);
    }
    RisPiaZonaCritica(r, o, n);
    // A failed raft says so even when no row above carries its reason.
    bool ko = false;
    for (const auto& riga : r.Righe)
        ko = ko || riga.Esito == EsitoRigaFallita;
    if (esito == checkdata::EV_KO && !ko)
        r.Aggiungi(-1, "Esito", "Non verificata", 1, "La platea non ha superato la verifica.");
    return r;
}

// ---------------------------------------------------------------------------
// Floor strips.

TStrisciaRisultati LeggiStrisciaRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello)
{
    ControllaFamigliaRisultati(base, checkdata::TFamigliaRecord::Solai, modello);
    namespace fs = std::filesystem;
    const std::string fam = "dei solai";
    using S = checkdata::TSolaiTraveContinua;
    const auto b = RecordFissoRisultati(fs::path(base.string() + ".SolaiTC"), S::Dimensione, indice, fam);
    vantor::TImmagineByte<S::Dimensione> img;
    std::memcpy(img.data(), b.data(), b.size());
    TStrisciaRisultati out;
    out.Record = std::make_shared<S>(vantor2::DaImmagine<S>(img));
    const auto& s = *out.Record;
    if (s.NAste < 0 || s.NAste > S::MaxAste || s.EsitoVerifica > checkdata::EV_KO)
        throw vantor::EMovra(MessaggioRisultatoDanneggiato(indice, fam, "campate: " + std::to_string(s.NAste)));
    // The supports' widths as the check takes them: from the beam or wall
    // on each support's load line in the model.
    if (modello && s.Piano >= 0 && s.Piano <= nubrel::MaxPiani) {
        const int n = std::clamp(s.numAppoggi, 0, 30);
        out.LarghezzeAppoggi.assign(static_cast<std::size_t>(n) + 1, 0.0f);
        for (int i = 1; i <= n; ++i)
            out.LarghezzeAppoggi[static_cast<std::size_t>(i)] =
                LarghezzaAppoggioSolai(*modello, s.Piano, s.appoggi[i].NumElemento, s.appoggi[i].X, s.appoggi[i].Y);
    }
    // A strip of the floor module stores the module's whole floor at its
    // offset, not a block of span entries: read as one, it would show
    // figures that were never calculated.
    if (s.EsitoVerifica == checkdata::EV_None || s.SolaioASecco() || TipoSolaioDelModulo(s.TipoSolaio))
        return out;
    TBaseRisultatiElem guardia(base);
    const fs::path blob = checkdata::PercorsoBlobSolai("StcRis");
    std::error_code ec;
    const auto dim = fs::is_regular_file(blob, ec) ? fs::file_size(blob, ec) : 0;
    if (s.IndStream < 0 || static_cast<uint64_t>(s.IndStream) + checkdata::DimBloccoRisultatiSolaio > dim)
        throw vantor::EMovra(MessaggioRisultatoDanneggiato(indice, fam, "risultati assenti da \".StcRis\""));
    out.Blocco = std::make_shared<checkdata::TBloccoRisultatiSolaio>();
    try {
        s.get_Risultati_Stc(*out.Blocco);
    } catch (const std::exception& e) {
        throw vantor::EMovra(MessaggioRisultatoDanneggiato(indice, fam, e.what()));
    }
    return out;
}

std::vector<std::string> NomiCampateStriscia(const checkdata::TSolaiTraveContinua& s)
{
    std::vector<std::string> v;
    const int n = std::clamp(s.NAste, 0, checkdata::TSolaiTraveContinua::MaxAste);
    for (int i = 1; i <= n; ++i) {
        if (i == 1 && s.sbalzi[1].Esiste)
            v.push_back("Men. SX");
        else if (i == n && s.sbalzi[2].Esiste)
            v.push_back("Men. DX");
        else
            v.push_back("Campata " + std::to_string(i));
    }
    return v;
}

namespace {

// The length of member k (from 1) of a strip as its check measures it: a
// cantilever's reach, a span's distance between its two supports in space;
// none (NaN) for a member the record cannot place.
double LuceMembroStriscia(const checkdata::TSolaiTraveContinua& s, int k)
{
    const bool sx = s.sbalzi[1].Esiste != 0, dx = s.sbalzi[2].Esiste != 0;
    if (k == 1 && sx)
        return s.sbalzi[1].Luce;
    if (k == s.NAste && dx)
        return s.sbalzi[2].Luce;
    const int i = k - (sx ? 1 : 0);
    if (i < 1 || i + 1 > std::min(s.numAppoggi, 30))
        return std::nan("");
    const auto& a = s.appoggi[i];
    const auto& b = s.appoggi[i + 1];
    return std::sqrt(double(b.X - a.X) * (b.X - a.X) + double(b.Y - a.Y) * (b.Y - a.Y) +
                     double(b.Z - a.Z) * (b.Z - a.Z));
}

// The clear span of member k as the least-height check takes it: its
// length less half the width of each support it rests on (a cantilever's
// free end rests on none), the widths the check took (`larghezze`, by
// support); NaN where the record cannot place the member or no width is
// known.
double LuceNettaMembroStriscia(const checkdata::TSolaiTraveContinua& s, const std::vector<float>& larghezze, int k)
{
    const double l = LuceMembroStriscia(s, k);
    const bool sx = s.sbalzi[1].Esiste != 0, dx = s.sbalzi[2].Esiste != 0;
    const int n = std::min({s.numAppoggi, 30, static_cast<int>(larghezze.size()) - 1});
    auto mezza = [&](int i) {
        return i >= 1 && i <= n ? larghezze[static_cast<std::size_t>(i)] / 2.0 : std::nan("");
    };
    if (k == 1 && sx)
        return l - mezza(1);
    const int i = k - (sx ? 1 : 0);
    if (k == s.NAste && dx)
        return l - mezza(i);
    return l - mezza(i) - mezza(i + 1);
}

} // namespace

int RigheEsercizioSolaio(TRisultatiElemento& r, int padre, const checkdata::TDatiVerSolaio& voce,
                         const std::array<float, 3>& tensLimCls, const std::array<float, 3>& tensLimTon,
                         vantor::TNormativa norma)
{
    const char* sezioni[3] = {"Estremo iniziale", "Mezzeria", "Estremo finale"};
    const auto e = checkdata::LeggiVoceVerSolaio(voce);
    // The crack-width limits the check takes from the preferences of the
    // rare, frequent and quasi-permanent combinations.
    const auto& pref = checkdata::PreferenzeVerifiche().Sle.Stc;
    const checkdata::TPreferenzeVerificheSleTraveCond* prefSle[3] = {&pref.Rara, &pref.Freq, &pref.Perm};
    const checkdata::TCodiceVoceSolaio ct[3] = {checkdata::CVS_SleR_tens, checkdata::CVS_SleF_tens,
                                                checkdata::CVS_SleQp_tens};
    const checkdata::TCodiceVoceSolaio cfs[3] = {checkdata::CVS_SleR_fess, checkdata::CVS_SleF_fess,
                                                 checkdata::CVS_SleQp_fess};
    int gsle = -1;
    for (int c = 0; c < 3; ++c) {
        const auto& b = e.dati_Sle[static_cast<std::size_t>(c)];
        const bool tens = b[0].SigmaS > 0 || b[1].SigmaS > 0 || b[2].SigmaS > 0;
        const bool fess = b[0].wk > 0 || b[1].wk > 0 || b[2].wk > 0;
        if (!tens && !fess)
            continue;
        if (gsle < 0)
            gsle = r.Aggiungi(padre, "Sle tensioni e fessure");
        const uint8_t ctc = checkdata::CodiceVoceSolaio(voce, ct[c]);
        const uint8_t cfc = checkdata::CodiceVoceSolaio(voce, cfs[c]);
        // A check the preferences did not ask has no limit and no factor.
        bool conTens = tens && (tensLimCls[static_cast<std::size_t>(c)] > 0 ||
                                tensLimTon[static_cast<std::size_t>(c)] > 0),
             conFess = fess && prefSle[c]->AmpiezzaMax > 0;
        for (const auto& w : b) {
            conTens = conTens || (tens && w.CsTens < 10000);
            conFess = conFess || (fess && w.CsFess < 10000);
        }
        // A combination and a section take their pass from the factors
        // below them: none where every factor had no demand.
        const int rc = r.Aggiungi(gsle, RisPiaCombinazione(c, norma), {}, EsitoCodiceGruppo(ctc || cfc),
                                  ctc   ? TestoMessaggioVerifica(ctc)
                                  : cfc ? TestoMessaggioVerifica(cfc)
                                        : std::string());
        for (int z = 0; z < 3; ++z) {
            const auto& w = b[static_cast<std::size_t>(z)];
            const bool koTens = tens && ctc != 0 && w.CsTens < 1, koFess = fess && cfc != 0 && w.CsFess < 1;
            const int rz = r.Aggiungi(rc, sezioni[z], {}, EsitoCodiceGruppo(koTens || koFess));
            // A factor of a combination the check made: failed by the
            // check's verdict, else passed, "Non sollecitato" and unmarked
            // where the combination put no demand on it.
            auto fattore = [&](const char* nome, float cs, bool ko, bool con, const char* perche) {
                if (ko || !con || !FattoreSenzaDomanda(cs))
                    r.Aggiungi(rz, nome, FormatoValore("%5.2f", cs),
                               ko ? EsitoRigaFallita : con ? EsitoRigaSuperata : EsitoRigaSemplice,
                               ko ? perche : std::string());
                else
                    AggiungiRigaFattore(r, rz, nome, cs, perche, "%5.2f");
            };
            // The service actions of the section the stresses and the crack come from.
            r.Aggiungi(rz, "Nsd [daN]", FormatoNumeroRisultato("%11.2f", w.N));
            r.Aggiungi(rz, "Msdxz [daNm]", FormatoNumeroRisultato("%11.2f", w.M / 100.0));
            if (tens) {
                r.Aggiungi(rz, "σc [daN/cm²]", FormatoNumeroRisultato("%11.2f", w.SigmaC));
                r.Aggiungi(rz, "σf [daN/cm²]", FormatoNumeroRisultato("%11.2f", w.SigmaS));
                // A combination whose stresses the preferences did not ask
                // checked has no limit: "-", not a limit of 0.
                auto limite = [](float v) { return v > 0 ? FormatoNumeroRisultato("%11.2f", v) : std::string("-"); };
                r.Aggiungi(rz, "σ Clim [daN/cm²]", limite(tensLimCls[static_cast<std::size_t>(c)]));
                r.Aggiungi(rz, "σ Slim [daN/cm²]", limite(tensLimTon[static_cast<std::size_t>(c)]));
                fattore("S tensioni", w.CsTens, koTens, conTens, "Tensioni di esercizio oltre i limiti.");
            }
            if (fess) {
                r.Aggiungi(rz, "wk [mm]", FormatoNumeroRisultato("%11.3f", w.wk));
                const float wmax = prefSle[c]->AmpiezzaMax;
                r.Aggiungi(rz, "Wk max [mm]", wmax > 0 ? FormatoNumeroRisultato("%11.3f", wmax) : std::string("-"));
                fattore("S fessure", w.CsFess, koFess, conFess, "Apertura delle fessure oltre il limite.");
            }
        }
    }
    if (gsle >= 0)
        EsitoGruppoDaiFigli(r, gsle);
    return gsle;
}

float FrecciaLimiteSolaio(int combinazione)
{
    const auto& pref = checkdata::PreferenzeVerifiche().Sle.Stc;
    const float f = combinazione == 0 ? pref.Rara.FrecciaMax : combinazione == 1 ? pref.Freq.FrecciaMax : pref.Perm.FrecciaMax;
    return f > 0 ? f : 1.0f / 250;
}

std::string TauC0VoceSolaio(float rapporto, float tau)
{
    if (!(rapporto > 0 && rapporto < 100.0f && tau > 0))
        return "-";
    return FormatoNumeroRisultato("%7.2f", static_cast<double>(rapporto) * tau);
}

std::string NotaTensioneAmmissibileNonConservata(const std::string& elemento)
{
    return "Tensione ammissibile non conservata nel risultato (verifica eseguita con una versione precedente): "
           "eseguire di nuovo la verifica " + elemento + ".";
}

void RigaTensioneAmmissibileSolaio(TRisultatiElemento& r, int padre, const char* didascalia, const char* nome,
                                   float limite, float tensione, const std::string& elemento)
{
    if (!(limite > 0)) {
        r.Aggiungi(padre, didascalia, "-", EsitoRigaSemplice, NotaTensioneAmmissibileNonConservata(elemento));
        return;
    }
    const bool superata = tensione > limite;
    r.Aggiungi(padre, didascalia, FormatoNumeroRisultato("%7.2f", limite),
               superata ? EsitoRigaFallita : EsitoRigaSemplice,
               superata ? std::string(nome) + " " + FormatoNumeroRisultato("%.2f", tensione) + " > " +
                              FormatoNumeroRisultato("%.2f", limite) + " daN/cm²: tensione ammissibile superata."
                        : std::string());
}

TRisultatiElemento RisultatiStrisciaSolaio(const TStrisciaRisultati& st, const TNormaRisultati& n)
{
    using O = checkdata::TOffVoceVerSolaio;
    if (!st.Record)
        throw vantor::EMovra("Nessuna striscia di solaio letta");
    const auto& s = *st.Record;
    TRisultatiElemento r;
    r.Titolo = "Solaio a Trave Continua";
    r.Sezioni = NomiCampateStriscia(s);
    const int dati = r.Aggiungi(-1, "Dati");
    RisAltriEspandi(r, dati);
    r.Aggiungi(dati, "Impalcato", std::to_string(s.Piano));
    r.Aggiungi(dati, "Striscia", std::to_string(s.NumSol));
    r.Aggiungi(dati, "Tipologia", std::to_string(s.NumMaterSolaio));
    if (s.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    if (!st.Blocco) {
        r.Aggiungi(-1, "Esito", s.EsitoVerifica != checkdata::EV_KO ? "Verificata" : "Non verificata",
                   s.EsitoVerifica != checkdata::EV_KO ? 0 : 1, TestoDettaglioSolaioModulo);
        return r;
    }
    auto msg = [](uint8_t c) { return c ? checkdata::TCalcSolaioTraveCont::IdentificaErrore(c) : std::string(); };
    const char* sezioni[3] = {"Estremo iniziale", "Mezzeria", "Estremo finale"};
    // The method the check itself used, not the one the model asks: under
    // any code but the D.M. 14/02/1992 one the strip is checked by limit
    // states, and its entry holds those figures.
    const bool ta = checkdata::SolaioVerificatoTensioniAmmissibili(n.Normativa, n.Metodo);
    TNormaRisultati nv = n;
    nv.Metodo = ta ? 1 : 0;
    const std::string sl = DidascaliaStatoLimite(nv);
    for (int k = 1; k <= static_cast<int>(r.Sezioni.size()); ++k) {
        checkdata::TDatiVerSolaio voce;
        std::memcpy(voce.data(), st.Blocco->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(k - 1),
                    checkdata::TDatiVerSolaio::Dimensione);
        const auto e = checkdata::LeggiVoceVerSolaio(voce);
        const uint8_t* v = voce.data();
        const int gm = r.Aggiungi(-1, r.Sezioni[static_cast<std::size_t>(k - 1)], {}, s.EsitiCamp[k] ? 0 : 1,
                                  s.EsitiCamp[k] ? std::string() : "La campata non ha superato la verifica.");
        r.Righe[static_cast<std::size_t>(gm)].Sezione = k;
        r.Righe[static_cast<std::size_t>(gm)].Espansa = k == 1;
        r.Aggiungi(gm, "Cop [cm]", FormatoNumeroRisultato("%5.1f", e.Cop_Da_Dan));
        // Bars.
        const std::string fi = "Ø" + std::to_string(e.f1);
        const std::pair<const char*, int> barre[] = {
            {"Diritti superiori", e.num_FerriLongSup}, {"Monconi SX", e.num_MonconeSx},
            {"Monconi DX", e.num_MonconeDx},           {"Sagomati", e.num_Sag},
            {"Diritti inferiori", e.num_FerriLongInf}};
        int ga = -1;
        for (const auto& [nome, num] : barre) {
            if (num <= 0)
                continue;
            if (ga < 0)
                ga = r.Aggiungi(gm, "Armatura");
            r.Aggiungi(ga, nome, std::to_string(num) + fi);
        }
        // Prestressed joists: the bottom stubs and the anchorage bars into
        // the supports the joists penetrate.
        {
            const std::string fa = "Ø" + std::to_string(e.f1_Ancoraggi);
            const std::tuple<const char*, int, int, const std::string*> extra[] = {
                {"Monconi inferiori SX", e.num_MonconeSx_inf, e.lung_MonconeSx_inf, &fi},
                {"Monconi inferiori DX", e.num_MonconeDx_inf, e.lung_MonconeDx_inf, &fi},
                {"Ancoraggi superiori SX", e.num_AncoraggioSx, e.lung_AncoraggioSx, &fa},
                {"Ancoraggi superiori DX", e.num_AncoraggioDx, e.lung_AncoraggioDx, &fa},
                {"Ancoraggi inferiori SX", e.num_AncoraggioSx_inf, e.lung_AncoraggioSx_inf, &fa},
                {"Ancoraggi inferiori DX", e.num_AncoraggioDx_inf, e.lung_AncoraggioDx_inf, &fa}};
            for (const auto& [nome, num, lung, f] : extra) {
                if (num <= 0)
                    continue;
                if (ga < 0)
                    ga = r.Aggiungi(gm, "Armatura");
                r.Aggiungi(ga, nome, std::to_string(num) + *f + " L=" + std::to_string(lung) + " cm");
            }
        }
        const uint8_t cslu = checkdata::CodiceVoceSolaio(voce, checkdata::CVS_Slu);
        // The casting stage's codes fail the member through the same code,
        // which then names them, not the height.
        const bool fase1 = e.InterassePuntelli > 0 || !e.Fase1.CodError.Verificato();
        const bool altezzaKo = cslu && !(fase1 && cslu == e.Fase1.CodError.PrimoErrore());
        // The least height the preferences ask of a new floor: the clear
        // span over 25 (30 for kind 12, as the check takes it) against the
        // floor's thickness.
        if (checkdata::PreferenzeVerifiche().Slu.Stc.ControllaHMin && !s.Esistente) {
            const double lc = LuceNettaMembroStriscia(s, st.LarghezzeAppoggi, k);
            const bool numero = std::isfinite(lc);
            const int gg = r.Aggiungi(gm, "Geometria", {},
                                      altezzaKo ? EsitoRigaFallita : numero ? EsitoRigaSuperata : EsitoRigaSemplice,
                                      altezzaKo ? msg(cslu) : std::string());
            if (numero)
                r.Aggiungi(gg, "Lc [cm]", FormatoNumeroRisultato("%11.2f", lc));
            else
                r.Aggiungi(gg, "Lc [cm]", "-", EsitoRigaSemplice,
                           "Luce netta non nota: le larghezze degli appoggi si leggono dalle travi e dai muri del "
                           "modello.");
            r.Aggiungi(gg, "H min [cm]",
                       numero ? FormatoNumeroRisultato("%7.2f", lc / (s.TipoSolaio == 12 ? 30.0 : 25.0))
                              : std::string("-"));
            r.Aggiungi(gg, "H [cm]", FormatoNumeroRisultato("%7.2f", s.Htravetto),
                       altezzaKo ? EsitoRigaFallita : EsitoRigaSemplice, altezzaKo ? msg(cslu) : std::string());
        }
        const int gs = r.Aggiungi(gm, sl);
        RisAltriEspandi(r, gs);
        const uint8_t cf = checkdata::CodiceVoceSolaio(voce, checkdata::CVS_SluPreTensFless);
        const int gf = r.Aggiungi(gs, "Flessione Composta", {}, EsitoCodiceGruppo(cf != 0));
        // The allowable-stress method keeps, per section, the stresses'
        // factor and the acting shear stress beside the limit-state blocks.
        for (int z = 0; z < 3; ++z) {
            const uint8_t* b = v + O::Slu + O::DimSlu * static_cast<std::size_t>(z);
            const uint8_t* t = v + O::TA + O::DimTA * static_cast<std::size_t>(z);
            const int rz = r.Aggiungi(gf, sezioni[z]);
            r.Aggiungi(rz, "Afl sup [cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluAflsup)));
            r.Aggiungi(rz, "Afl inf [cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluAflinf)));
            // The bonded strip or plate of an existing floor where it covers the section.
            if (RisAltriF(b, O::SluAfRinf) > 0) {
                r.Aggiungi(rz, "Af rinforzo [cm²]", FormatoNumeroRisultato("%11.3f", RisAltriF(b, O::SluAfRinf)));
                r.Aggiungi(rz, "ffdd [daN/cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluFfdd)));
                r.Aggiungi(rz, "εfdd [‰]", FormatoNumeroRisultato("%11.3f", RisAltriF(b, O::SluEpsfdd)));
            }
            r.Aggiungi(rz, "Nsd [daN]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluNEd)));
            r.Aggiungi(rz, "MsdXZ [daNm]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluMEd) / 100.0));
            if (ta) {
                // The stresses against the allowable ones: no resisting N
                // and M are worked out.
                r.Aggiungi(rz, "σ max CLS [daN/cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(t, 0)));
                r.Aggiungi(rz, "σ max FE [daN/cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(t, 4)));
                // The limits the check compared them with, the concrete's
                // cut for a thin slab as the check cut it.
                RigaTensioneAmmissibileSolaio(r, rz, "σ amm CLS [daN/cm²]", "σ max CLS", e.SigmaAmmCls,
                                              RisAltriF(t, 0), "della striscia di solaio");
                RigaTensioneAmmissibileSolaio(r, rz, "σ amm FE [daN/cm²]", "σ max FE", e.SigmaAmmAcc,
                                              RisAltriF(t, 4), "della striscia di solaio");
                AggiungiRigaFattoreCodice(r, rz, "S", RisAltriF(t, 8), 0, msg(cf), "%5.2f");
                continue;
            }
            // A section without demand (a cantilever's tip) has no
            // resistance worked out: none, not 0.
            const bool resistenza = !(RisAltriF(b, O::SluCs) >= 10000.0f && RisAltriF(b, O::SluMRd) == 0.0f);
            r.Aggiungi(rz, "NRd [daN]",
                       resistenza ? FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluNRd)) : std::string("-"));
            r.Aggiungi(rz, "MRdXZ [daNm]", resistenza ? FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluMRd) / 100.0)
                                                      : std::string("-"));
            AggiungiRigaFattoreCodice(r, rz, "S", RisAltriF(b, O::SluCs), 0, msg(cf), "%5.2f");
        }
        if (cf)
            r.Aggiungi(gf, "Esito", "Non verificata", 1, msg(cf));
        const uint8_t ct = checkdata::CodiceVoceSolaio(voce, checkdata::CVS_SluTaglio);
        const int gt = r.Aggiungi(gs, "Taglio", {}, EsitoCodiceGruppo(ct != 0));
        for (int z = 0; z < 3; ++z) {
            const uint8_t* b = v + O::Slu + O::DimSlu * static_cast<std::size_t>(z);
            const uint8_t* t = v + O::TA + O::DimTA * static_cast<std::size_t>(z);
            const double vsd = std::fabs(RisAltriF(b, O::SluVsd));
            const float v1 = RisAltriF(b, O::SluV1);
            const int rz = r.Aggiungi(gt, sezioni[z]);
            r.Aggiungi(rz, "Vsdxz [daN]", FormatoNumeroRisultato("%11.2f", vsd));
            if (ta) {
                // Stresses, not forces: the entry's shear figure is then the
                // factor τc0 / τ itself; τc0 the one the check kept (an older
                // entry keeps none: its ratio may be capped, so no figure is
                // made up from it).
                r.Aggiungi(rz, "Tau max [daN/cm²]", FormatoNumeroRisultato("%11.2f", RisAltriF(t, 12)));
                if (e.TauC0 > 0)
                    r.Aggiungi(rz, "Tau c0 [daN/cm²]", FormatoNumeroRisultato("%7.2f", e.TauC0));
                else
                    r.Aggiungi(rz, "Tau c0 [daN/cm²]", "-", EsitoRigaSemplice,
                               NotaTensioneAmmissibileNonConservata("della striscia di solaio"));
                AggiungiRigaFattoreCodice(r, rz, "S", v1, 0, msg(ct), "%5.2f");
                continue;
            }
            r.Aggiungi(rz, "Vrdxz [daN]", FormatoNumeroRisultato("%11.2f", v1));
            AggiungiRigaFattoreCodice(r, rz, "S", vsd > 0 ? v1 / vsd : 10000.0, 0, msg(ct), "%5.2f");
        }
        if (ct)
            r.Aggiungi(gt, "Esito", "Non verificata", 1, msg(ct));
        // A failed punching check under the strip's largest point load: the
        // member carrying the load holds the failure, the first entry the
        // check's values.
        if (e.CodeWarn == checkdata::CodiceAvvisoPunzonamento) {
            checkdata::TDatiVerSolaio prima;
            std::memcpy(prima.data(), st.Blocco->data(), checkdata::TDatiVerSolaio::Dimensione);
            const auto e1 = checkdata::LeggiVoceVerSolaio(prima);
            const int gp = r.Aggiungi(gs, "Punzonamento", {}, 1);
            r.Aggiungi(gp, "Vrd [daN]", FormatoNumeroRisultato("%11.2f", e1.Vrp));
            AggiungiRigaFattoreCodice(r, gp, "S", e1.CsPunz, e.CodeWarn, msg(e.CodeWarn), "%5.2f");
            r.Aggiungi(gp, "Esito", "Non verificata", 1, msg(e.CodeWarn));
        }
        // The connected topping of a strengthened existing floor and its
        // connectors, where the checks computed them.
        bool conSoletta = false;
        for (int z = 0; z < 3; ++z) {
            const uint8_t* b = v + O::Slu + O::DimSlu * static_cast<std::size_t>(z);
            conSoletta = conSoletta || RisAltriF(b, O::SluPrdC) > 0 || RisAltriF(b, O::SluTmaxSolC) > 0 ||
                         RisAltriF(b, O::SluControlloTaglioSolC) > 0;
        }
        if (conSoletta) {
            const uint8_t c21 = checkdata::CodiceVoceSolaio(voce, checkdata::CVS_SluPreTensFlessSolC);
            const uint8_t c22 = checkdata::CodiceVoceSolaio(voce, checkdata::CVS_SluTaglioSolC);
            const uint8_t c23 = checkdata::CodiceVoceSolaio(voce, checkdata::CVS_SluScorrSolC);
            const int gc = r.Aggiungi(gs, "Soletta collaborante", {}, EsitoCodiceGruppo(c21 || c22 || c23));
            for (int z = 0; z < 3; ++z) {
                const uint8_t* b = v + O::Slu + O::DimSlu * static_cast<std::size_t>(z);
                const int rz = r.Aggiungi(gc, sezioni[z]);
                r.Aggiungi(rz, "Nsd [daN]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluSolC)));
                r.Aggiungi(rz, "MsdXZ [daNm]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluSolC + 4) / 100.0));
                r.Aggiungi(rz, "MRdXZ [daNm]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluSolC + 12) / 100.0));
                AggiungiRigaFattoreCodice(r, rz, "S flessione", RisAltriF(b, O::SluSolC + 16), 0, msg(c21), "%5.2f");
                r.Aggiungi(rz, "Vsd [daN]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluTmaxSolC)));
                r.Aggiungi(rz, "Vrd [daN]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluControlloTaglioSolC)));
                AggiungiRigaFattoreCodice(r, rz, "S taglio", RisAltriF(b, O::SluCsTaglioSolC), 0, msg(c22), "%5.2f");
                r.Aggiungi(rz, "F connettore [daN]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluTScorrC)));
                r.Aggiungi(rz, "PRd connettore [daN]", FormatoNumeroRisultato("%11.2f", RisAltriF(b, O::SluPrdC)));
                AggiungiRigaFattoreCodice(r, rz, "S connettori", RisAltriF(b, O::SluCsScorrC),
                              b[O::SluEsitoScorrC] != 0 ? 23 : 0, msg(c23), "%5.2f");
            }
        }
        // Lattice girders: the casting stage, the girders alone between the
        // props, where it was checked (its codes fail the span through the
        // overall code, which then names it).
        if (fase1) {
            const uint8_t c1 = e.Fase1.CodError.PrimoErrore();
            const int gp = r.Aggiungi(gs, "Fase di getto (tralicci)", {}, EsitoCodiceGruppo(c1 != 0));
            r.Aggiungi(gp, "Interasse puntelli [cm]", FormatoNumeroRisultato("%11.1f", e.InterassePuntelli));
            r.Aggiungi(gp, "Freccia tra i puntelli [cm]", FormatoNumeroRisultato("%11.3f", e.FrecciaFase1));
            AggiungiRigaFattoreCodice(r, gp, "S", e.CsFase1, c1, msg(c1), "%5.2f");
        }
        if (altezzaKo)
            r.Aggiungi(gs, "Altezza minima", "Non verificata", 1, msg(cslu));
        EsitoGruppoDaiFigli(r, gs);
        // Deflection, for the combinations that were checked.
        if (!ta && s.NumTipoConsol == 0 && !s.Esistente) {
            int gd = -1;
            const checkdata::TCodiceVoceSolaio cod[3] = {checkdata::CVS_SleR_defo, checkdata::CVS_SleF_defo,
                                                         checkdata::CVS_SleQp_defo};
            for (int c = 0; c < 3; ++c) {
                const uint8_t* d = v + O::SleDefo + O::DimSleDefo * static_cast<std::size_t>(c);
                const double f1 = RisAltriD(d, 0), f2 = RisAltriD(d, 8), cs = RisAltriD(d, 16);
                const uint8_t cc = checkdata::CodiceVoceSolaio(voce, cod[c]);
                if (!(cs < 100000.0) && cc == 0)
                    continue;
                if (gd < 0)
                    gd = r.Aggiungi(r.Aggiungi(gm, "Sle"), "Deformabilità");
                const int rc = r.Aggiungi(gd, RisPiaCombinazione(c, n.Normativa), {}, EsitoCodiceGruppo(cc != 0));
                const double lc = LuceMembroStriscia(s, k);
                r.Aggiungi(rc, "Lc [cm]", std::isfinite(lc) ? FormatoNumeroRisultato("%11.2f", lc) : std::string("-"));
                r.Aggiungi(rc, "F/L", FormatoNumeroRisultato("%11.5f", std::fabs(f1) >= std::fabs(f2) ? f1 : f2));
                r.Aggiungi(rc, "Flim", FormatoNumeroRisultato("%11.5f", FrecciaLimiteSolaio(c)));
                AggiungiRigaFattoreCodice(r, rc, "S", cs, cc, cc ? TestoMessaggioVerifica(cc) : std::string(), "%5.2f");
            }
            if (gd >= 0)
                EsitoGruppoDaiFigli(r, r.Righe[static_cast<std::size_t>(gd)].Padre);
        }
        // Service stresses and crack widths, for the combinations that hold values
        // (older entries hold none and show no rows).
        if (!ta)
            RigheEsercizioSolaio(r, gm, voce, s.TensLimCls, s.TensLimTon, n.Normativa);
        // The member's mark is the checker's: a row failed inside makes it failed too.
        EsitoGruppoDaiFigli(r, gm);
    }
    return r;
}

// ---------------------------------------------------------------------------
// Beam-column joints.

namespace {

constexpr const char* TestoNodoConfinatoDalTubo = "Nodo confinato dal tubo: nessuna staffa";
constexpr const char* TestoNodoTuboDaRiverificare =
    "Esito di una verifica che chiedeva staffe nel nodo: ripetere la verifica del nodo";

std::string RisNodoMsg(uint8_t c)
{
    std::string t;
    if (c)
        DescrizioneErroreNodo(c, t);
    return t.empty() && c ? "Codice di verifica " + std::to_string(c) : t;
}

// `tubo`: the column below is a filled tube, whose joint holds no ties.
void RisNodoBlocco(TRisultatiElemento& r, int padre, const checkdata::TNodoStru& nodo,
                   const checkdata::TNodoConfinato& b, const TNormaRisultati& n, bool tubo)
{
    if (!b.Eseguita)
        return;
    const uint8_t ct = b.Arm.CodeSnt_X, cc = b.Cls.CodeSnc_X;
    if (n.Esistente) {
        const int g = r.Aggiungi(padre, "Verifica Nodo", {}, EsitoCodiceGruppo(ct + cc + b.Arm.CodeSnt_Y + b.Cls.CodeSnc_Y != 0));
        const float sig[2][2] = {{b.Arm.SigNt_X, b.Cls.SigNc_X}, {b.Arm.SigNt_Y, b.Cls.SigNc_Y}};
        const uint8_t cod[2][2] = {{b.Arm.CodeSnt_X, b.Cls.CodeSnc_X}, {b.Arm.CodeSnt_Y, b.Cls.CodeSnc_Y}};
        const float nn[2] = {b.N_X, b.N_Y}, vn[2] = {b.Vn_X, b.Vn_Y}, tt[2] = {b.Ttravi_X, b.Ttravi_Y};
        const float cs[2] = {b.CoeffSic_X, b.CoeffSic_Y};
        const int32_t nc[2] = {b.Arm.NumCombVerX, b.Arm.NumCombVerY};
        for (int d = 0; d < 2; ++d) {
            const int gd = r.Aggiungi(g, d == 0 ? "Direzione X" : "Direzione Y", {}, EsitoCodiceGruppo(cod[d][0] + cod[d][1] != 0));
            r.Aggiungi(gd, "Num. Comb.", std::to_string(nc[d]));
            r.Aggiungi(gd, "N [daN]", FormatoNumeroRisultato("%5.2f", nn[d]));
            r.Aggiungi(gd, "Vn [daN]", FormatoNumeroRisultato("%5.2f", vn[d]));
            r.Aggiungi(gd, "Ttravi [daN]", FormatoNumeroRisultato("%5.2f", tt[d]));
            r.Aggiungi(gd, d == 0 ? "Sig.NtX [daN/cm²]" : "Sig.NtY [daN/cm²]", FormatoNumeroRisultato("%5.2f", sig[d][0]));
            r.Aggiungi(gd, d == 0 ? "Sig.NcX [daN/cm²]" : "Sig.NcY [daN/cm²]", FormatoNumeroRisultato("%5.2f", sig[d][1]));
            std::string m;
            if (cod[d][0] == 10)
                m = "Verifica piastra non soddisfatta";
            if (cod[d][0])
                m += (m.empty() ? "" : "\n") + std::string("Verifica a trazione non soddisfatta");
            if (cod[d][1])
                m += (m.empty() ? "" : "\n") + std::string("Verifica a compressione non soddisfatta");
            const bool ko = cod[d][0] + cod[d][1] > 0;
            AggiungiRigaFattoreCodice(r, gd, d == 0 ? "SX" : "SY", cs[d], ko, m, "%5.2f");
        }
        EsitoGruppoDaiFigli(r, g);
        return;
    }
    if (n.ClasseDuttilita == 1 || n.Normativa == vantor::TNormativa::DM2018) {
        // The column's intermediate bars through the joint, which the
        // Eurocodes' high ductility checks too (their code in the Y slot).
        const bool verticali = NodoAltaDuttilitaEurocodici(n.Normativa, n.ClasseDuttilita);
        const uint8_t cv = verticali ? b.Arm.CodeSnt_Y : uint8_t{0};
        // At least one intermediate bar on each side: the fewest found in
        // the concrete block's Y slot, its code beside it.
        const uint8_t cl = verticali && b.Cls.CodeSnc_Y == ErroreNodoBarreLato ? b.Cls.CodeSnc_Y : uint8_t{0};
        const int g = r.Aggiungi(padre, "Verifica Nodo", {}, ct + cc + cv + cl ? 1 : 0);
        // The tube confines the joint: no tie to show, none the site would
        // find (a record of an earlier run may still hold some).
        if (tubo)
            r.Aggiungi(g, "Armatura", TestoNodoConfinatoDalTubo, ct + cv + cl ? 1 : 0,
                       ct + cv + cl ? std::string(TestoNodoTuboDaRiverificare) : std::string());
        const int ga = tubo ? -1 : r.Aggiungi(g, "Armatura", {}, ct + cv + cl ? 1 : 0);
        if (ga >= 0) {
        // The record keeps the spacing in mm: shown in cm to a tenth, as a
        // least spacing of 32 mm or a column's 75 mm are laid.
        r.Aggiungi(ga, "DStaffe [cm]", FormatoNumeroRisultato("%5.1f", b.Arm.Inter / 10.0));
        r.Aggiungi(ga, "Ø [mm]", std::to_string(b.Arm.fi));
        // The legs the design gave the joint, which may be more than the
        // column's: the record does not keep them, the file beside it does.
        if (const auto sp = checkdata::StaffeNodoProgettate(nodo)) {
            r.Aggiungi(ga, "Bracci X", std::to_string(sp->BracciX));
            r.Aggiungi(ga, "Bracci Y", std::to_string(sp->BracciY));
        }
        r.Aggiungi(ga, "Num. Comb.", std::to_string(b.Arm.NumCombVerX));
        AggiungiRigaFattoreCodice(r, ga, "S traz.", b.Arm.SigNt_X, ct, RisNodoMsg(ct), "%5.2f");
        if (verticali) {
            // No demand (10000) reads "-"; bars that cannot be read by face
            // have no figure either, and fail.
            // A side without bars fails its own row below, not this one.
            const bool ok = cv == 0 || cv == ErroreNodoBarreLato;
            const char* perche = cv == ErroreNodoBarreNonVerificabili ? TestoBarreVerticaliNonVerificabiliNodo
                                                                      : TestoBarreVerticaliNodo;
            if (ok && FattoreSenzaDomanda(b.Arm.SigNt_Y))
                AggiungiRigaFattore(r, ga, "S vert.", b.Arm.SigNt_Y, {}, "%5.2f");
            else
                r.Aggiungi(ga, "S vert.", FormatoValore("%5.2f", b.Arm.SigNt_Y), ok ? 0 : 1,
                           ok ? std::string() : std::string(perche));
            // Records of the check before it hold neither count nor code.
            if (cl || b.Cls.SigNc_Y >= 1.0f)
                r.Aggiungi(ga, "Barre lato", std::to_string(std::lround(b.Cls.SigNc_Y)), cl ? 1 : 0,
                           cl ? std::string(TestoBarreLatoNodo) : std::string());
        }
        }
        const int gc = r.Aggiungi(g, "Calcestruzzo", {}, cc ? 1 : 0, RisNodoMsg(cc));
        r.Aggiungi(gc, "Num. Comb. Cls", std::to_string(b.Cls.NumCombVerX));
        r.Aggiungi(gc, "η", FormatoNumeroRisultato("%5.3f", b.Cls.eta));
        r.Aggiungi(gc, "νd", FormatoNumeroRisultato("%5.3f", b.Cls.nid));
        // One compression code for the joint: each direction is judged by
        // its own factor, the code marks the group.
        const float vj[2] = {b.Cls.Rx, b.Cls.Ry}, sc[2] = {b.Cls.scx, b.Cls.scy};
        for (int d = 0; d < 2; ++d) {
            const int gd = r.Aggiungi(gc, d == 0 ? "X" : "Y");
            r.Aggiungi(gd, "Vjbd [daN]", FormatoNumeroRisultato("%9.0f", vj[d]));
            const int8_t es = EsitoFattoreSicurezza("%5.2f", sc[d]);
            AggiungiRigaFattore(r, gd, "S comp.", sc[d], RisNodoMsg(cc), "%5.2f");
            r.Aggiungi(gd, "Esito", es == EsitoRigaSemplice ? "-" : es == EsitoRigaSuperata ? "V" : "NV", es,
                       es == EsitoRigaFallita ? RisNodoMsg(cc) : std::string());
        }
        EsitoGruppoDaiFigli(r, g);
        if (cc)
            r.Righe[static_cast<std::size_t>(gc)].Esito = 1;
        return;
    }
    const int g = r.Aggiungi(padre, "Armatura Nodo (7.4.6.2.3)", {}, ct ? 1 : 0);
    if (tubo) {
        r.Aggiungi(g, "Staffe", TestoNodoConfinatoDalTubo);
        r.Aggiungi(g, "Esito", ct ? "NV" : "V", ct ? 1 : 0, ct ? std::string(TestoNodoTuboDaRiverificare) : std::string());
        return;
    }
    r.Aggiungi(g, "DStaffe [cm]", FormatoNumeroRisultato("%5.1f", b.Arm.Inter / 10.0));
    r.Aggiungi(g, "Ø [mm]", std::to_string(b.Arm.fi));
    if (n.Normativa == vantor::TNormativa::DM2008) {
        r.Aggiungi(g, "Bj [cm]", FormatoNumeroRisultato("%5.1f", b.Arm.bj));
        r.Aggiungi(g, "R1 (Nst,min*Ast/i*Bj)", FormatoNumeroRisultato("%5.6f", b.Arm.Rap1));
        r.Aggiungi(g, "R2 (0.05*fck/fyk)", FormatoNumeroRisultato("%5.6f", b.Arm.Rap2));
    }
    r.Aggiungi(g, "Esito", ct ? "NV" : "V", ct ? 1 : 0, RisNodoMsg(ct));
}

void RisNodoDiametri(TRisultatiElemento& r, int padre, const checkdata::TNodoVerDiamTravi& v)
{
    if (!v.Eseguita)
        return;
    const bool tutti = v.EsitoX && v.EsitoY && v.EsitoIncl;
    const int g = r.Aggiungi(padre, "Controllo armatura travi (7.4.27 NTC 2018)", {}, tutti ? 0 : 1);
    const char* nomi[3] = {"Direzione X", "Direzione Y", "Direzione Diagonale"};
    const int32_t fi[3] = {v.fiX_d, v.fiY_d, v.fiIncl_d}, lim[3] = {v.fiX_Lim_Out, v.fiY_Lim_Out, v.fiIncl_Lim_Out};
    const bool es[3] = {static_cast<bool>(v.EsitoX), static_cast<bool>(v.EsitoY), static_cast<bool>(v.EsitoIncl)};
    for (int d = 0; d < 3; ++d) {
        const int gd = r.Aggiungi(g, nomi[d], {}, es[d] ? 0 : 1);
        r.Aggiungi(gd, "Ø Max [mm]", fi[d] > 0 ? std::to_string(fi[d]) : "-");
        r.Aggiungi(gd, "Ø Lim [mm]", fi[d] > 0 ? std::to_string(lim[d]) : "-");
        r.Aggiungi(gd, "Esito", ".", es[d] ? 0 : 1,
                   es[d] ? "Verificato" : "Diametro delle travi superiore al valore limite (7.4.27)");
    }
}

} // namespace

std::string SezionePilastroNodo(const checkdata::TNodoStru& nodo, const nubrel::TInputMovra& m)
{
    const int glob = nodo.NumPilInf > 0 ? nodo.NumPilInf : nodo.NumPilSup;
    if (glob < 1 || glob > m.GestioneAste.getNumElemsGlob())
        return {};
    const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(glob);
    const auto& t = m.EditorTipologie;
    if (a.Sezione < 1 || a.Sezione > t.numTipologie())
        return {};
    const vantor2::TSezione& tipo = t.Tipologia(a.Sezione);
    const auto forma = vantor2::FormaTipologia(tipo.Forma);
    if (forma == vantor2::TFormaTipologia::Rettangolare || forma == vantor2::TFormaTipologia::Circolare)
        return {};
    const auto cm = [](double v) { return checkdata::TestoMisuraAcciaio(v); };
    const std::string nodoSu = ", nodo su " + cm(nodo.xy_width) + " × " + cm(nodo.xy_height);
    // Turned as the node record turns its sides.
    const float ang = std::fmod(std::fabs(tipo.Angolo), 360.0f);
    const bool girata = ang != 0.0f && ang != 180.0f;
    // A composite column: its steel (the catalogue's name) and kind, and
    // the concrete's outline, which is the rectangle or circle the joint
    // takes; the steel inside it is not part of the joint's section.
    if (forma == vantor2::TFormaTipologia::Composta) {
        const auto ammessa = checkdata::TipologiaCompostaAmmessa(tipo);
        if (!ammessa)
            return {}; // a type its own check refuses, and says why
        const auto& k = *ammessa;
        const std::string acciaio = k.Tipo <= 2 ? k.NomeTubo : k.Profilo;
        double b = k.D1, h = k.D2;
        if (girata)
            std::swap(b, h);
        std::string contorno = k.D2 > 0 ? cm(b) + " × " + cm(h) : "Ø " + cm(k.D1);
        // An I in a filled tube: the tube is the outline, named with its
        // wall as the column's card gives it (and the catalogue's name when
        // one has those sizes), else it would read as bare concrete.
        if (k.Tipo == 6) {
            const std::string nome = checkdata::NomeTuboCircolareCatalogo(k.Tubo.H, k.Tubo.t);
            contorno = "tubo " + (nome.empty() ? std::string() : nome + " ") + "Ø " + cm(k.D1) + " sp. " +
                       cm(k.Tubo.t / 10.0);
        }
        return acciaio + ", " + checkdata::NomeTipoComposta(k.Tipo) + ": " + contorno + nodoSu;
    }
    float b = 0, h = 0;
    try {
        const auto f = FormaColonnaDaTipologia(tipo);
        b = f.LarghezzaTotale(), h = f.AltezzaTotale();
    } catch (const vantor::EMovra&) {
        return {};
    }
    if (girata)
        std::swap(b, h);
    return tipo.Nome + ": " + cm(b) + " × " + cm(h) + nodoSu;
}

TRisultatiElemento RisultatiNodoStrutturale(const checkdata::TNodoStru& nodo, const TNormaRisultati& n,
                                            const nubrel::TInputMovra* modello)
{
    TRisultatiElemento r;
    r.Titolo = "Nodo Strutturale";
    const int dati = r.Aggiungi(-1, "Dati");
    RisAltriEspandi(r, dati);
    r.Aggiungi(dati, "Piano", std::to_string(nodo.Piano));
    r.Aggiungi(dati, "Filo", std::to_string(nodo.Nodo));
    // Whether the beams framing into the joint confine it (the record's
    // flag): a joint a filled tube confines can read "Non confinato" here,
    // so the caption names what the state is of.
    r.Aggiungi(dati, "Stato (confinamento delle travi)", nodo.Confinato ? "Confinato" : "Non confinato");
    // To the tenth of a cm as the sheets print the column (a CHS 406.4 is
    // 40.64, never 41): the joint is checked on these sizes.
    r.Aggiungi(dati, "Lx [cm]", checkdata::TestoMisuraAcciaio(nodo.xy_width));
    r.Aggiungi(dati, "Ly [cm]", checkdata::TestoMisuraAcciaio(nodo.xy_height));
    // Lx × Ly is the rectangle the joint check takes: a tee's web through
    // its depth, the outline's box of the other shapes; a flange beyond it
    // must not read as checked.
    if (modello)
        if (const std::string sp = SezionePilastroNodo(nodo, *modello); !sp.empty())
            r.Aggiungi(dati, "Sezione pilastro [cm]", sp);
    r.Aggiungi(dati, "H [cm]", std::to_string(std::lround(std::nearbyint(nodo.Altezza()))));
    const bool tubo = modello && TuboConfinanteNodo(*modello, nodo).has_value();
    // Said once, where the engineer looks for the ties: in the check's
    // "Armatura" when the new buildings' check shows one, else among the
    // data (a joint not yet checked, an existing building's check).
    const bool tuboNelleArmature =
        nodo.EsitoVerifica != checkdata::EV_None && nodo.Confinamento_Slu.Eseguita && !n.Esistente;
    if (tubo && !tuboNelleArmature)
        r.Aggiungi(dati, "Staffe", TestoNodoConfinatoDalTubo);
    if (nodo.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const bool nuova = n.Normativa == vantor::TNormativa::DM2008 || n.Normativa == vantor::TNormativa::DM2018;
    const int sl = r.Aggiungi(-1, n.Esistente && !nuova ? "SD" : nuova ? "SLV" : "SLU");
    RisAltriEspandi(r, sl);
    const auto& g = nodo.GerRes;
    if (g.Mater == checkdata::MatCA && (g.Eseguito || g.VerEseguita)) {
        const int gg = r.Aggiungi(sl, "Gerarchia resistenza", {}, g.esito ? 0 : 1,
                                  g.esito ? std::string() : "Gerarchia delle resistenze trave-pilastro non soddisfatta");
        r.Aggiungi(gg, "Valore Rif.", FormatoNumeroRisultato("%8.2f", 1.0));
        const std::pair<const char*, float> v[] = {{"Min intorno X", g.ResMiny},
                                                   {"Min intorno Y", g.ResMinz},
                                                   {"Max intorno X", g.ResMaxy},
                                                   {"Max intorno Y", g.ResMaxz}};
        for (const auto& [nome, val] : v)
            r.Aggiungi(gg, nome, FormatoValore("%8.2f", val));
    }
    RisNodoBlocco(r, sl, nodo, nodo.Confinamento_Slu, n, tubo);
    RisNodoDiametri(r, sl, nodo.VerDiamTravi);
    EsitoGruppoDaiFigli(r, sl);
    if (n.Esistente && nuova) {
        if (nodo.Confinamento_Slc.Eseguita) {
            const int gs = r.Aggiungi(-1, "SLC");
            RisNodoBlocco(r, gs, nodo, nodo.Confinamento_Slc, n, tubo);
            EsitoGruppoDaiFigli(r, gs);
        }
        if (nodo.Confinamento_Sld.Eseguita) {
            const int gs = r.Aggiungi(-1, "SLD res");
            RisNodoBlocco(r, gs, nodo, nodo.Confinamento_Sld, n, tubo);
            EsitoGruppoDaiFigli(r, gs);
        }
    }
    bool ko = false;
    for (const auto& riga : r.Righe)
        ko = ko || riga.Esito == EsitoRigaFallita;
    if (nodo.EsitoVerifica == checkdata::EV_KO && !ko)
        r.Aggiungi(-1, "Esito", "Non verificato", 1, "Il nodo non ha superato la verifica.");
    return r;
}

// ---------------------------------------------------------------------------
// Shared by the row builders of every family.

void ControllaFamigliaRisultati(const std::filesystem::path& base, checkdata::TFamigliaRecord f,
                                const nubrel::TInputMovra* modello)
{
    const auto k = checkdata::ControllaFamigliaRecord(base, f, modello);
    if (const std::string m = checkdata::MessaggioControlloRecord(f, k); !m.empty())
        throw vantor::EMovra(m + ".");
}

TBaseRisultatiElem::TBaseRisultatiElem(const std::filesystem::path& base)
    : vecchia_(checkdata::NomeFileTmp()), altra_(checkdata::NomeFileTmp() != base)
{
    if (altra_)
        checkdata::ImpostaNomeFileTmp(base);
}

TBaseRisultatiElem::~TBaseRisultatiElem()
{
    if (altra_)
        checkdata::ImpostaNomeFileTmp(vecchia_);
}

std::vector<uint8_t> RecordFissoRisultati(const std::filesystem::path& nome, std::size_t dim, int64_t indice,
                                          const std::string& famiglia)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(nome, ec))
        throw vantor::EMovra("Risultati delle verifiche " + famiglia + " non trovati: eseguire le verifiche.");
    const auto n = std::filesystem::file_size(nome, ec);
    if (ec || n % dim != 0)
        throw vantor::EMovra("Archivio delle verifiche " + famiglia +
                             " danneggiato o scritto da una versione precedente: eseguire di nuovo le verifiche.");
    if (indice < 0 || static_cast<uint64_t>(indice) >= n / dim)
        throw vantor::EMovra("Elemento " + std::to_string(indice + 1) + " assente dai risultati delle verifiche " +
                             famiglia + ": eseguire di nuovo le verifiche.");
    vantor::TFlussoFile f(nome, vantor::TFlussoFile::Modo::Leggi);
    f.Posiziona(indice * static_cast<int64_t>(dim));
    std::vector<uint8_t> b(dim);
    f.LeggiBytes(b.data(), dim);
    return b;
}

std::string MessaggioRisultatoDanneggiato(int64_t indice, const std::string& famiglia, const std::string& dettaglio)
{
    std::string m = "Risultato dell'elemento " + std::to_string(indice + 1) + " " + famiglia +
                    " danneggiato o scritto da una versione precedente: eseguire di nuovo le verifiche.";
    if (!dettaglio.empty())
        m += " (" + dettaglio + ")";
    return m;
}

std::string MessaggioCodiceRisultati(int codice)
{
    if (codice <= 0)
        return {};
    std::string t = TestoMessaggioVerifica(codice);
    return t.empty() ? "Codice di verifica " + std::to_string(codice) : t;
}

void RighePortanzaRisultati(TRisultatiElemento& r, int padre, const uint8_t* blocco, std::size_t dimEntry,
                            const int (&voci)[2][2], bool eurocodice,
                            std::initializer_list<TValorePortanzaRisultati> righe, std::size_t offDettaglio)
{
    auto eseguito = [&](int k) { return blocco[static_cast<std::size_t>(k) * dimEntry] != 0; };
    if (!eseguito(0) && !eseguito(1) && !eseguito(2) && !eseguito(3))
        return;
    const int g = r.Aggiungi(padre, "Portanza fondazione");
    for (int a = 0; a < 2; ++a) {
        if (!eseguito(voci[a][0]) && !eseguito(voci[a][1]))
            continue;
        const int ga = r.Aggiungi(g, a == 0 ? "A1" : "A2");
        for (int t = 0; t < 2; ++t) {
            if (!eseguito(voci[a][t]))
                continue;
            const uint8_t* voce = blocco + static_cast<std::size_t>(voci[a][t]) * dimEntry;
            auto f = [&](std::size_t off) {
                float v;
                std::memcpy(&v, voce + off, sizeof v);
                return v;
            };
            const uint8_t code = voce[dimEntry - 2], warn = voce[dimEntry - 1];
            std::string testo;
            IdentificaErroreGeotecnico(warn != 0 ? warn : code, static_cast<uint8_t>(eurocodice ? a + 1 : 0), testo);
            const int rc = r.Aggiungi(ga, t == 0 ? "Lungo termine" : "Breve termine", {}, EsitoCodiceGruppo(code != 0),
                                      code ? testo : std::string());
            for (const auto& x : righe)
                r.Aggiungi(rc, x.Nome, FormatoNumeroRisultato("%9.2f", f(x.Off)));
            // The set of factors and γR the entry was checked with, as the
            // check stored them in its factors ("-" when not kept).
            if (offDettaglio > 0) {
                const std::size_t o = offDettaglio;
                r.Aggiungi(rc, "Coefficienti parziali",
                           TestoInsiemeFattoriGeo(voce[o + TRisPortanzaCompatta::OffInsiemeFattori]));
                const float gR = f(o + TRisPortanzaCompatta::OffGammaR);
                r.Aggiungi(rc, "γR", gR > 0 ? FormatoNumeroRisultato("%9.2f", gR) : std::string("-"));
            }
            const float cs = f(dimEntry - 6);
            const int rs = AggiungiRigaFattoreCodice(r, rc, "S", cs, code != 0, testo, "%6.2f");
            // A warning stays beside a passed factor.
            if (warn != 0 && r.Righe[static_cast<std::size_t>(rs)].Esito == EsitoRigaSuperata)
                r.Righe[static_cast<std::size_t>(rs)].Messaggio = testo;
        }
    }
    EsitoGruppoDaiFigli(r, g);
}

void EsitoGruppoDaiFigli(TRisultatiElemento& r, int gruppo)
{
    bool ko = false, marcato = false;
    for (int f : r.Figli(gruppo)) {
        EsitoGruppoDaiFigli(r, f);
        marcato = marcato || r.Righe[static_cast<std::size_t>(f)].Esito != EsitoRigaSemplice;
        ko = ko || r.Righe[static_cast<std::size_t>(f)].Esito == EsitoRigaFallita;
    }
    auto& g = r.Righe[static_cast<std::size_t>(gruppo)];
    if (ko)
        g.Esito = 1;
    else if (marcato && g.Esito == EsitoRigaSemplice)
        g.Esito = 0;
}

} // namespace checks
