#include "app/risk/UClasseRischioSismico.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace movra {

namespace {

std::string NomeRaw(const std::string& base)
{
    return base + SuffissoSismaBonusRaw;
}

// A string of the raw file: 32-bit length, then the 8-bit text; a length of
// 0 or less is an empty string.
void ScriviStringa(vantor::TFlusso& f, const std::string& utf8)
{
    f.ScriviAnsiString(utf8);
}

std::string LeggiStringa(vantor::TFlusso& f)
{
    const int32_t n = f.LeggiInteger();
    if (n <= 0)
        return {};
    if (n > f.Rimanenti())
        throw vantor::EFileDanneggiato("stringa oltre la fine del file");
    std::string a(static_cast<std::size_t>(n), '\0');
    f.LeggiBytes(a.data(), a.size());
    return vantor::AnsiToUtf8(a);
}

std::string F(const char* formato, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

std::string B(bool v)
{
    return v ? "-1" : "0";
}

// The capacities of a linear assessment: the PGA run raised the seismic
// action by steps and kept, per limit state, the last multiplier at which
// every check held; the capacity PGA is that multiplier times the demand
// (a linear response scales with the action). SLD fails at the first of
// its drift and its element checks. A state that held to the last step is
// given that step's multiplier: the run shows no more than that. Without
// a finished run the capacities stay 0 (the class is then not evaluable);
// a damaged result file raises its error before anything is written.
void CapacitaDallaCorsaPGA(const std::string& base, TClasseSismaBonus& c)
{
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    std::error_code ec;
    if (!std::filesystem::exists(pga.getNomeFileCalcolo(), ec))
        return;
    const corlin::TPGA_Risultati r = pga.Leggi();
    auto lambda = [&](int slot) { return r.MoltiplicatoreCapacita(slot); };
    c.pgaSLV_C = lambda(0) * c.pgaSLV_D;
    c.pgaSLD_C = std::min(lambda(1), lambda(4)) * c.pgaSLD_D;
    c.pgaSLC_C = c.SLC ? lambda(2) * c.pgaSLC_D : 0;
    c.pgaSLO_C = c.SLO ? lambda(3) * c.pgaSLO_D : 0;
}

// The capacities of a pushover assessment: per limit state the governing
// analysis of the run (the least ζE = PGA,C / PGA,D over the analyses that
// searched it, EsitiGovernantiNL), the capacity PGA being ζE times the
// demand (here ag): the guidelines' IS-V is PGA,C / PGA,D at SLV and the
// capacity return periods follow the same ratio. A state no analysis
// searched, or not assessed, keeps 0; without results every capacity stays
// 0 (the class is then not evaluable).
void CapacitaDallaPushover(const std::string& base, TClasseSismaBonus& c)
{
    const auto e = calcrun::EsitiGovernantiNL(base + calcrun::SuffissoCalcolo); // SLC, SLV, SLD, SLO
    const auto capacita = [](const calcrun::TEsitoGovernanteNL& g, double domanda) {
        return g.Analisi > 0 && g.RapportoPGA > 0 ? static_cast<double>(g.RapportoPGA) * domanda : 0.0;
    };
    c.pgaSLV_C = capacita(e[1], c.pgaSLV_D);
    c.pgaSLD_C = capacita(e[2], c.pgaSLD_D);
    c.pgaSLC_C = c.SLC ? capacita(e[0], c.pgaSLC_D) : 0;
    c.pgaSLO_C = c.SLO ? capacita(e[3], c.pgaSLO_D) : 0;
    c.PGA_SLV_push = e[1].Analisi > 0 ? e[1].PGACapacita : 0;
}

} // namespace

void TClasseSismaBonus::SalvaFile(const std::string& base) const
{
    vantor::TFlussoMemoria f;
    f.ScriviInteger(VersioneClasseSismaBonus);
    f.ScriviBoolean(MetodoConvenzionaleAttivo);
    f.ScriviBoolean(MetodoSemplificatoAttivo);
    for (double v : {pgaSLV_D, pgaSLD_D, pgaSLC_D, pgaSLO_D, pgaSLV_C, pgaSLD_C, pgaSLC_C, pgaSLO_C, ag_SLV, ag_SLD,
                     ag_SLC, ag_SLO})
        f.ScriviDouble(v);
    for (int32_t v : {Tr_SLV, Tr_SLD, Tr_SLC, Tr_SLO})
        f.ScriviInteger(v);
    f.ScriviBoolean(SLC);
    f.ScriviBoolean(SLO);
    f.ScriviByte(static_cast<uint8_t>(matMur));
    f.ScriviByte(static_cast<uint8_t>(zona));
    f.ScriviBoolean(PGAMur);
    for (double v : {PGA_SLV_MecLoc, PGA_SLV_push, PGA_FuoriPiano})
        f.ScriviDouble(v);
    for (const std::string* s : {&Comune, &Provincia, &Tecnico_Nome, &Tecnico_Titolo})
        ScriviStringa(f, *s);
    for (int32_t v : {SuoloFondazione, CategoriaTopografica, ClasseUso, TipoCostruzione, VN})
        f.ScriviInteger(v);
    for (double v : {SS_Slv, SS_Slc, SS_Sld, SS_Slo})
        f.ScriviDouble(v);
    ScriviStringa(f, Descrizione);
    f.ScriviDouble(Lon_Wgs84);
    f.ScriviDouble(Lat_Wgs84);
    vantor::SalvaFileSicuro(NomeRaw(base), f.Dati().data(), f.Dati().size());
}

void TClasseSismaBonus::LeggeFile(const std::string& base)
{
    const std::string nome = NomeRaw(base);
    vantor::TFlussoMemoria f;
    try {
        f.CaricaDaFile(nome);
    } catch (const std::exception&) {
        throw vantor::EMovra("Impossibile leggere i dati della classe di rischio sismico: \"" + nome + "\"");
    }
    // Read into a copy: a damaged file leaves the data as they were.
    TClasseSismaBonus c = *this;
    try {
        const int32_t v = f.LeggiInteger();
        c.MetodoConvenzionaleAttivo = f.LeggiBoolean();
        c.MetodoSemplificatoAttivo = f.LeggiBoolean();
        for (double* x : {&c.pgaSLV_D, &c.pgaSLD_D, &c.pgaSLC_D, &c.pgaSLO_D, &c.pgaSLV_C, &c.pgaSLD_C, &c.pgaSLC_C,
                          &c.pgaSLO_C, &c.ag_SLV, &c.ag_SLD, &c.ag_SLC, &c.ag_SLO})
            *x = f.LeggiDouble();
        for (int32_t* x : {&c.Tr_SLV, &c.Tr_SLD, &c.Tr_SLC, &c.Tr_SLO})
            *x = f.LeggiInteger();
        c.SLC = f.LeggiBoolean();
        c.SLO = f.LeggiBoolean();
        const uint8_t m = f.LeggiByte(), z = f.LeggiByte();
        if (m > static_cast<uint8_t>(TTipologiaStrutturale::Armata_confinata) || z > static_cast<uint8_t>(TZona::Zona4))
            throw vantor::EFileDanneggiato("tipologia o zona non valida");
        c.matMur = static_cast<TTipologiaStrutturale>(m);
        c.zona = static_cast<TZona>(z);
        c.PGAMur = f.LeggiBoolean();
        for (double* x : {&c.PGA_SLV_MecLoc, &c.PGA_SLV_push, &c.PGA_FuoriPiano})
            *x = f.LeggiDouble();
        c.Comune = LeggiStringa(f);
        c.Provincia = v >= 2 ? LeggiStringa(f) : std::string();
        c.Tecnico_Nome = LeggiStringa(f);
        c.Tecnico_Titolo = LeggiStringa(f);
        if (v >= 3) {
            for (int32_t* x : {&c.SuoloFondazione, &c.CategoriaTopografica, &c.ClasseUso, &c.TipoCostruzione, &c.VN})
                *x = f.LeggiInteger();
            for (double* x : {&c.SS_Slv, &c.SS_Slc, &c.SS_Sld, &c.SS_Slo})
                *x = f.LeggiDouble();
            c.Descrizione = LeggiStringa(f);
            c.Lon_Wgs84 = f.LeggiDouble();
            c.Lat_Wgs84 = f.LeggiDouble();
        }
    } catch (const std::exception&) {
        throw vantor::EFileDanneggiato("Il file dei dati della classe di rischio sismico \"" + nome +
                                       "\" è danneggiato o incompleto e non può essere letto");
    }
    *this = std::move(c);
}

std::string TClasseSismaBonus::TestoEsportazione() const
{
    std::string t;
    auto riga = [&](const std::string& chiave, const std::string& valore) { t += chiave + valore + "\r\n"; };
    riga("Versione : ", std::to_string(VersioneClasseSismaBonus));
    riga("MetodoConvenzionaleAttivo : ", B(MetodoConvenzionaleAttivo));
    riga("MetodoSemplificatoAttivo : ", B(MetodoSemplificatoAttivo));
    struct SL {
        const char* n;
        double ag, d, c;
        int32_t tr;
    };
    for (const SL& s : {SL{"SLV", ag_SLV, pgaSLV_D, pgaSLV_C, Tr_SLV}, SL{"SLD", ag_SLD, pgaSLD_D, pgaSLD_C, Tr_SLD},
                        SL{"SLC", ag_SLC, pgaSLC_D, pgaSLC_C, Tr_SLC}, SL{"SLO", ag_SLO, pgaSLO_D, pgaSLO_C, Tr_SLO}}) {
        riga(std::string("Ag_") + s.n + " : ", F("%1.3f", s.ag));
        riga(std::string("Pga") + s.n + "_D : ", F("%1.3f", s.d));
        riga(std::string("Pga") + s.n + "_C : ", F("%1.3f", s.c));
        riga(std::string("Tr_") + s.n + " : ", std::to_string(s.tr));
    }
    riga("SLC_Eseguito : ", B(SLC));
    riga("SLO_Eseguito : ", B(SLO));
    riga("SuoloFondazione : ", std::to_string(SuoloFondazione));
    riga("CategoriaTopografica : ", std::to_string(CategoriaTopografica));
    riga("ClasseUso : ", std::to_string(ClasseUso));
    riga("TipoCostruzione : ", std::to_string(TipoCostruzione));
    riga("VN : ", std::to_string(VN));
    riga("SS_Slv : ", F("%1.3f", SS_Slv));
    riga("SS_Slc : ", F("%1.3f", SS_Slc));
    riga("SS_Sld : ", F("%1.3f", SS_Sld));
    riga("SS_Slo : ", F("%1.3f", SS_Slo));
    riga("Descrizione : ", Descrizione);
    riga("Lon_Wgs84 : ", F("%1.6f", Lon_Wgs84));
    riga("Lat_Wgs84 : ", F("%1.6f", Lat_Wgs84));
    riga("MatMur : ", std::to_string(static_cast<int>(matMur)));
    riga("Zona : ", std::to_string(static_cast<int>(zona)));
    riga("PGAMur_Eseguito : ", B(PGAMur));
    riga("PGA_SLV_MecLoc : ", F("%1.3f", PGA_SLV_MecLoc));
    riga("PGA_SLV_push : ", F("%1.3f", PGA_SLV_push));
    riga("PGA_FuoriPiano : ", F("%1.3f", PGA_FuoriPiano));
    riga("Comune : ", Comune);
    riga("Provincia : ", Provincia);
    for (const char* k : {"Indirizzo : ", "Foglio : ", "Particella : ", "Sub : "})
        riga(k, "");
    riga("Tecnico_Nome : ", Tecnico_Nome);
    riga("Tecnico_Titolo : ", Tecnico_Titolo);
    for (const char* k : {"Tecnico_Comune_di_nascita : ", "Tecnico_Comune_di_residenza : ", "Tecnico_Via_di_residenza : ",
                          "Tecnico_Numero_di_residenza: ", "Tecnico_C.F. : ", "Tecnico_Ordine_iscrizione : ",
                          "Tecnico_Provincia_ordine : ", "Tecnico_Numero_iscrizione : "})
        riga(k, "");
    auto unisci = [](std::initializer_list<std::string> v) {
        std::string r;
        for (const auto& x : v)
            r += (r.empty() ? "" : ";") + x;
        return r;
    };
    auto d = [](double v) { return F("%1.6f", v); };
    for (const auto& r : TensTerrAsteFond)
        riga("RigaTensioniTraveFondazione : ", unisci({std::to_string(r.Id), d(r.X), d(r.Slu_A1), d(r.Slu_A2), d(r.Slv_A1),
                                                        d(r.Slv_A2), d(r.Sld), d(r.Sle_car), d(r.Sle_fre), d(r.Sle_qp)}));
    for (const auto& r : TensTerrPiastreFond)
        riga("RigaTensioniPiastraFondazione : ", unisci({std::to_string(r.Id), d(r.Slu_A1), d(r.Slu_A2), d(r.Slv_A1),
                                                          d(r.Slv_A2), d(r.Sld), d(r.Sle_car), d(r.Sle_fre), d(r.Sle_qp)}));
    for (const auto& r : ImpalcatiDimensioni)
        riga("ImpalcatiDimensioni : ", unisci({std::to_string(r.Imp), d(r.Dx), d(r.Dy)}));
    for (const auto& r : ImpalcatiRigidezze)
        riga("ImpalcatiRigidezze : ", unisci({std::to_string(r.Imp), r.Caso, d(r.Mx), d(r.My), d(r.Rx), d(r.Ry), d(r.Kx),
                                               d(r.Ky), d(r.Krz)}));
    for (const auto& r : ImpalcatiSpostamenti)
        riga("ImpalcatiSpostamenti : ", unisci({std::to_string(r.Imp), d(r.H), d(r.Dx), d(r.Dy)}));
    for (const auto& r : AzioniSismiche)
        riga("AzioniSismiche : ", unisci({std::to_string(r.Imp), r.Caso, d(r.Sx), d(r.Sy)}));
    return t;
}

void TClasseSismaBonus::EsportaFile(const std::string& base) const
{
    const std::string a = vantor::Utf8ToAnsi(TestoEsportazione());
    vantor::SalvaFileSicuro(base + SuffissoSismaBonusTxt, a.data(), a.size());
}

bool AssegnaDatiClasseRischio(const nubrel::TInputMovra& modello, const corlin::TSefInput* sef,
                              const femprep::TDatiPianiCalcolo* piani, const std::string& base)
{
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    const auto kind = d.Codici.TipoIntervento;
    if (d.Stati.StatoCalcolo != 2 || (kind != nubrel::TTipoCalcoloIndicatore::Progetto &&
                                      kind != nubrel::TTipoCalcoloIndicatore::Vulnerabilita))
        return false;
    TClasseSismaBonus c;
    const auto& s = d.Sito;
    // Hazard rows: 1 SLO, 2 SLD, 3 SLV, 4 SLC.
    c.ag_SLO = s.Pericolosita[1].ag;
    c.ag_SLD = s.Pericolosita[2].ag;
    c.ag_SLV = s.Pericolosita[3].ag;
    c.ag_SLC = s.Pericolosita[4].ag;
    c.SuoloFondazione = s.CategoriaSuolo;
    c.CategoriaTopografica = s.CategoriaTopografica;
    c.ClasseUso = s.ClasseUso;
    c.TipoCostruzione = s.TipoCostruzione;
    c.VN = s.VitaNominale;
    auto ss = [&](int riga) {
        double Ss = 1, Cc = 1;
        const auto& p = s.Pericolosita[riga];
        nubrel::CoefficientiSuolo(s.CategoriaSuolo, p.ag, p.F0, p.TcStar, Ss, Cc);
        return Ss;
    };
    c.SS_Slo = ss(1);
    c.SS_Sld = ss(2);
    c.SS_Slv = ss(3);
    c.SS_Slc = ss(4);
    for (int i = 1; i <= 8; ++i) {
        const std::string& o = d.Intestazione.Oggetto[i];
        if (!o.empty())
            c.Descrizione += (c.Descrizione.empty() ? "" : " ") + o;
    }
    c.Lon_Wgs84 = s.Longitudine;
    c.Lat_Wgs84 = s.Latitudine;
    // The capacities of an assessment come from the PGA run; demand is the
    // site's ag at each limit state.
    c.pgaSLV_D = c.ag_SLV;
    c.pgaSLD_D = c.ag_SLD;
    c.pgaSLC_D = c.ag_SLC;
    c.pgaSLO_D = c.ag_SLO;
    // An assessment's return periods and assessed states are those of its
    // preferences; a damaged preference file stops here with its error,
    // before anything is written.
    if (kind == nubrel::TTipoCalcoloIndicatore::Vulnerabilita) {
        const auto p = corlin::LeggiPreferenzeCalcoloPGA(base + ".prefCalPGA");
        c.Tr_SLV = p.TrRiferimentoSLVPGA;
        c.Tr_SLD = p.TrRiferimentoSLDPGA;
        c.Tr_SLC = p.TrRiferimentoSLCPGA;
        c.Tr_SLO = p.TrRiferimentoSLOPGA;
        if (d.Codici.TipoAnalisi == 2) {
            c.SLC = p.NL.VerificaStati[0] && p.NL.RicercaPGA[0];
            c.SLO = p.NL.VerificaStati[3] && p.NL.RicercaPGA[3];
            CapacitaDallaPushover(base, c);
        } else {
            c.SLC = p.VerificaSLCPGA != 0;
            c.SLO = p.VerificaSLOPGA != 0;
            CapacitaDallaCorsaPGA(base, c);
        }
    }
    c.zona = TZona::Zona1;
    c.matMur = TTipologiaStrutturale::Non_Definita;
    c.MetodoConvenzionaleAttivo = true;
    c.MetodoSemplificatoAttivo = false;
    c.Comune = d.Intestazione.Comune;
    c.Provincia = d.Intestazione.Provincia;
    c.Tecnico_Nome = !d.Intestazione.ProgettistaStrutture.empty() ? d.Intestazione.ProgettistaStrutture
                                                                  : d.Intestazione.Progettista;
    if (kind == nubrel::TTipoCalcoloIndicatore::Progetto && sef && piani) {
        const std::size_t n = std::min<std::size_t>(
            {static_cast<std::size_t>(std::max(0, sef->NumPianiReali)), piani->CenMasse.size(), piani->CenRig.size(),
             piani->RigXPiano.size(), piani->RigYPiano.size(), piani->RigRotZPiano.size()});
        for (std::size_t p = 1; p < n; ++p) {
            TImpalcatiRigidezze r;
            r.Imp = static_cast<int32_t>(p);
            r.Mx = piani->CenMasse[p].X * 10;
            r.My = piani->CenMasse[p].Y * 10;
            r.Rx = piani->CenRig[p].X * 10;
            r.Ry = piani->CenRig[p].Y * 10;
            r.Kx = piani->RigXPiano[p] / 100;
            r.Ky = piani->RigYPiano[p] / 100;
            r.Krz = piani->RigRotZPiano[p] * 10000;
            c.ImpalcatiRigidezze.push_back(r);
            double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
            for (int i = 1; i <= sef->NumNodi && i < static_cast<int>(sef->Nodi.size()); ++i) {
                const auto& nd = sef->Nodi[static_cast<std::size_t>(i)];
                if (nd.PianoReale != static_cast<int32_t>(p))
                    continue;
                xmin = std::min(xmin, nd.X);
                xmax = std::max(xmax, nd.X);
                ymin = std::min(ymin, nd.Y);
                ymax = std::max(ymax, nd.Y);
            }
            if (xmax >= xmin)
                c.ImpalcatiDimensioni.push_back({static_cast<int32_t>(p), (xmax - xmin) * 10, (ymax - ymin) * 10});
        }
    }
    c.SalvaFile(base);
    c.EsportaFile(base);
    return true;
}

bool AggiornaClasseRischioCalcolo(const nubrel::TInputMovra& modello, const std::string& nomeCalcolo,
                                  const corlin::TSefInput* sef, const std::string& base)
{
    if (!corlin::FileCalcoloValido(nomeCalcolo))
        return false;
    femprep::TDatiPianiCalcolo piani;
    if (sef)
        calcrun::CentriRigidezzaMasse(*sef, piani);
    return AssegnaDatiClasseRischio(modello, sef, sef ? &piani : nullptr, base);
}

} // namespace movra
