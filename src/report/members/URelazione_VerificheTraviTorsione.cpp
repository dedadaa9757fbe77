// Torsion and shear-torsion chapters of the reinforced-concrete beam spans
// (elevation and foundation families), at the ultimate and at the damage
// limit state: one row per stirrup block of every listed span, read from
// the spans' check records (".Campate").
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

using TTaglioTT = checkdata::TCampataTaglioSLU;

// Offsets in a stirrup block of the fields these chapters print: ultimate
// values, then their damage-limit twins.
struct TCampiBloccoTT {
    std::size_t CotTeta, AreaStaffeTors, MtSd, MtRd, CoefSicTors, CoefSicTagTors;
};
constexpr TCampiBloccoTT CampiUltimiTT{178, 57, 65, 69, 61, 170};
constexpr TCampiBloccoTT CampiSldTT{182, 142, 110, 114, 134, 174};
const TCampiBloccoTT& CampiTT(bool sld) { return sld ? CampiSldTT : CampiUltimiTT; }

float FloatBloccoTT(const std::array<uint8_t, checkdata::TStaffature::DimBlocco>& b, std::size_t off)
{
    float x;
    std::memcpy(&x, b.data() + off, sizeof x);
    return x;
}

// The span's damage-limit checks ran (the ultimate bending block's flag).
bool SldEseguiteTT(const checkdata::TCampata& c)
{
    return c.Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 65);
}

bool SenzaRinforziTT(const checkdata::TCampata& c)
{
    const auto v = c.Mat_CA.V();
    return v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) <= 0 &&
           v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) <= 0;
}

bool ManipolataTT(const checkdata::TCampata& c)
{
    return c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::ManipolazioneFerri);
}

// The spans a torsion or shear-torsion table lists: concrete, not a
// lattice beam, of the family, without strengthening, their shear block
// checked; the torsion tables and the ultimate shear-torsion one those
// checked for torsion, the damage-limit ones those whose SLD checks ran.
bool CampataElencataTT(const checkdata::TCampata& c, bool fondazione, bool sld, bool taglioTorsione)
{
    if (c.Mater != checkdata::MatCA || c.ePremoTbs() ||
        (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione) != fondazione || !SenzaRinforziTT(c))
        return false;
    if (!c.Mat_CA.Taglio(0).Bool(TTaglioTT::Eseguita))
        return false;
    if (sld)
        return SldEseguiteTT(c) && (taglioTorsione || c.EseguiVerificaTorsione());
    return c.EseguiVerificaTorsione();
}

// A listed span whose record holds the values of the chapter: its first
// stirrup block carries the damage-limit strut (cot θ at least 1) and, for
// the shear-torsion, the interaction's factor (a record written before the
// check stored them holds zeros there).
bool CampataConVerificaTT(const checkdata::TCampata& c, bool fondazione, bool sld, bool taglioTorsione)
{
    if (!CampataElencataTT(c, fondazione, sld, taglioTorsione) || (taglioTorsione && ManipolataTT(c)))
        return false;
    const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + TTaglioTT::Staffe);
    if (st.NumBlocchi <= 0)
        return !taglioTorsione && !sld;
    const auto& b = st.Sect[0];
    if (sld && !(FloatBloccoTT(b, CampiSldTT.CotTeta) >= 1.0f))
        return false;
    return !taglioTorsione || FloatBloccoTT(b, CampiTT(sld).CoefSicTagTors) > 0.0f;
}

bool EsisteVerificaTT(bool fondazione, bool sld, bool taglioTorsione)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (CampataConVerificaTT(*c, fondazione, sld, taglioTorsione))
            return true;
    }
    return false;
}

// The records must belong to the model as it is and hold the chapter's
// check; otherwise the chapter's one line.
bool RecordTorsioneUtilizzabiliTT(const nubrel::TInputMovra& m, int id, const std::string& elementi, bool fondazione,
                                  bool sld, bool taglioTorsione)
{
    return RecordCapitoloUtilizzabili(m, id, ".Campate", elementi,
                                      MessaggioRecordVerifiche(TStatoRecordVerifiche::Mancanti, elementi),
                                      [&] { return EsisteVerificaTT(fondazione, sld, taglioTorsione); });
}

std::string TetaTT() { return Rtf_Fs + "q" + Rtf_Ft; }

// The first seven lines of both legends: the span's identification.
void LegendaIdentificazioneTT()
{
    RigaPVer("Campata\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
             "e la superficie");
    RigaPVer("\t\t  stessa del calcestruzzo;");
}

void LegendaTorsioneTraviTT()
{
    LegendaIdentificazioneTT();
    RigaRVer("cot(" + TetaTT() + ")\t\t: cotangente dell’angolo " + TetaTT() + ";");
    RigaPVer("Blocco\t\t: Ini : tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Med : tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Fin : tratto (finale) nel quale le staffe vengono mantenute costanti;");
    RigaVuota();
    RigaRVer("Aree ferro:");
    RigaRVer("\tA" + Rtf_P1 + "Staffe" + vantor::Rtf_N + "\t\t: valore dell’area delle staffe della sezione;");
    RigaRVer("\tA" + Rtf_P1 + "Long" + vantor::Rtf_N +
             "\t\t: valore dell’area dell’armatura longitudinale disposta per torsione;");
    RigaRVer("Momenti Torcenti:");
    RigaRVer("\tMt" + Rtf_P1 + "S" + vantor::Rtf_N + "\t\t: valore del Momento Torcente sollecitante di calcolo;");
    RigaRVer("\tMt" + Rtf_P1 + "R" + vantor::Rtf_N + "\t\t: valore del Momento Torcente resistente di calcolo;");
    RigaRVer("S\t\t\t: Coefficiente di sicurezza;");
    RigaVuota();
}

// The torsion tables of the spans.
std::vector<TColonnaRel> ColonneTorsioneTraviTT()
{
    return {{"Campata", "", 800},
            {"Asta", "", 600},
            {"Imp.", "", 900},
            {"Fili", "", 700},
            {"Tipo Sez.", "", 500},
            {"Cop", "cm", 600},
            {"cot(" + TetaTT() + ")", "", 600},
            {"Blocco", "", 600},
            {"A" + Rtf_P1 + "Staffe" + Rtf_P0, "cm²", 700},
            {"A" + Rtf_P1 + "Long" + Rtf_P0, "cm²", 700},
            {"Mt" + Rtf_P1 + "S" + Rtf_P0, "daNm", 850},
            {"Mt" + Rtf_P1 + "R" + Rtf_P0, "daNm", 850},
            {"S", "", 850},
            {"Esito", "", 500}};
}

void LegendaTaglioTorsioneTraviTT()
{
    LegendaIdentificazioneTT();
    RigaRVer("cot(" + TetaTT() + ")\t\t: cotangente dell'angolo " + TetaTT() + ";");
    RigaVuota();
    RigaPVer("Blocco:");
    RigaPVer("\tIni\t: tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\tMed\t: tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\tfin\t: tratto (finale) nel quale le staffe vengono mantenute costanti;");
    RigaVuota();
    RigaRVer("Tag_Tor\t\t: T" + Rtf_P1 + "Ed" + Rtf_P0 + " / T" + Rtf_P1 + "Rcd" + Rtf_P0 + " + V" + Rtf_P1 + "Ed" +
             Rtf_P0 + " / V" + Rtf_P1 + "Rcd" + Rtf_P0);
    RigaRVer("T" + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t: Momento torcente sollecitante");
    RigaRVer("T" + Rtf_P1 + "Rcd" + Rtf_P0 + "\t\t: Momento torcente resistente del calcestruzzo");
    RigaRVer("V" + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t: taglio sollecitante");
    RigaRVer("V" + Rtf_P1 + "Rcd" + Rtf_P0 + "\t\t: Taglio resistente del calcestruzzo");
    RigaVuota();
    LegendaEsitoRel();
    RigaVuota();
}

// The shear-torsion tables of the spans.
std::vector<TColonnaRel> ColonneTaglioTorsioneTraviTT()
{
    return {{"Campata", "", 800},   {"Asta", "", 700},   {"Imp.", "", 900},
            {"Fili", "", 800},      {"Tipo Sez.", "", 500}, {"Cop", "cm", 900},
            {"cot(" + TetaTT() + ")", "", 600}, {"Blocco", "", 800}, {"Tag_Tor", "", 1000},
            {"S", "", 1000},        {"Esito", "", 500}};
}

// The span's identification in the first four cells.
std::vector<TCellaRel> CelleCampataTT(const checkdata::TCampata& c, int64_t i, const nubrel::TInputMovra& m)
{
    std::string aste;
    ElencoNumeriAste(c.Aste, m, aste);
    return {TCellaRel::Intero(i + 1), aste, NomePianoVer(m, c.Piano), FormatoRel("%d-%d", c.Ni, c.Nf)};
}

const char* const BlocchiTT[3] = {"Ini", "Med", "fin"};

void TabellaTorsioneTT(bool fondazione, bool sld, const nubrel::TInputMovra& m)
{
    LegendaTorsioneTraviTT();
    vantor::StampaCr3("Tabella " + std::to_string(NumeroTabella) + ".I");
    const auto& f = CampiTT(sld);
    TTabellaRel tab(ColonneTorsioneTraviTT(), {true});
    tab.Gruppi({{"", 8}, {"Aree ferro", 2}, {"Momenti Torcenti", 2}, {"", 2}});
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < nr; ++i) {
        c->FileRead(i);
        if (!CampataElencataTT(*c, fondazione, sld, false))
            continue;
        tab.Apri();
        if (!PianoStampato(c->Piano))
            continue;
        const auto t = c->Mat_CA.Taglio(0);
        const auto st = checkdata::TStaffature::Leggi(t.data() + TTaglioTT::Staffe);
        // The outcome the filter sees is the torsion check's own: a span
        // with stirrups whose torsion failed is a failed element.
        const uint8_t esito = t.B(sld ? TTaglioTT::EsitoVerificaTorsione_sld : TTaglioTT::EsitoVerificaTorsione);
        if (!FiltroEsitoElemento(st.NumBlocchi > 0 && esito == 0))
            continue;
        std::vector<TCellaRel> testa = CelleCampataTT(*c, i, m);
        if (st.NumBlocchi <= 0) {
            testa.emplace_back("Verifica a torsione fallita!");
            std::vector<bool> unione(14, false);
            for (std::size_t k = 5; k < 13; ++k)
                unione[k] = true;
            tab.Riga(testa, unione, true);
            continue;
        }
        testa.push_back(TCellaRel::Intero(c->Tipologia));
        testa.push_back(TCellaRel::Numero(c->Cop, "%1.1f"));
        // The longitudinal steel for torsion, when the check stored it.
        const float aLong = c->Mat_CA.PreFle(0).Get<float>(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 52);
        for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k) {
            const auto& b = st.Sect[static_cast<std::size_t>(k - 1)];
            const float mtRd = FloatBloccoTT(b, f.MtRd);
            const float sT = FloatBloccoTT(b, f.CoefSicTors);
            std::vector<TCellaRel> r = testa;
            r.insert(r.end(), {TCellaRel::Numero(FloatBloccoTT(b, f.CotTeta), "%1.1f"), BlocchiTT[k - 1],
                               TCellaRel::Numero(FloatBloccoTT(b, f.AreaStaffeTors) / 100.0f),
                               aLong > 0 ? TCellaRel::Numero(aLong) : TCellaRel::NonApplicabile(),
                               InteroVer(FloatBloccoTT(b, f.MtSd) / 10000.0f),
                               mtRd != 0.0f ? InteroVer(mtRd / 10000.0f) : "-",
                               sT < 100000.0f ? TCellaRel::Numero(sT) : TCellaRel::NonApplicabile(),
                               TCellaRel::Esito(EsitoCoefficienteRel(sT))});
            tab.Riga(r);
            testa.assign(6, TCellaRel());
        }
    }
    tab.Chiudi();
    RigaVuota(2);
}

void TabellaTaglioTorsioneTT(bool fondazione, bool sld, const nubrel::TInputMovra& m)
{
    LegendaTaglioTorsioneTraviTT();
    vantor::StampaCr3("Vedi tabella " + std::to_string(NumeroTabella) + ".I");
    const auto& f = CampiTT(sld);
    TTabellaRel tab(ColonneTaglioTorsioneTraviTT(), {true});
    // Spans whose bars were edited by hand after the check: their stored
    // interaction is not that of the bars they hold, so they are left out
    // and named below the table instead of ending the listing.
    std::vector<int64_t> manipolate;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < nr; ++i) {
        c->FileRead(i);
        if (!CampataElencataTT(*c, fondazione, sld, true))
            continue;
        if (ManipolataTT(*c)) {
            manipolate.push_back(i + 1);
            continue;
        }
        tab.Apri();
        if (!PianoStampato(c->Piano))
            continue;
        const auto t = c->Mat_CA.Taglio(0);
        const uint8_t esito = t.B(sld ? TTaglioTT::EsitoVerificaTagTors_sld : TTaglioTT::EsitoVerificaTagTors);
        if (!FiltroEsitoElemento(esito == 0))
            continue;
        const auto st = checkdata::TStaffature::Leggi(t.data() + TTaglioTT::Staffe);
        std::vector<TCellaRel> testa = CelleCampataTT(*c, i, m);
        testa.push_back(TCellaRel::Intero(c->Tipologia));
        testa.push_back(TCellaRel::Numero(c->Cop, "%1.1f"));
        for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k) {
            const auto& b = st.Sect[static_cast<std::size_t>(k - 1)];
            // 100000 is a block without torque: no interaction to show.
            const float s = FloatBloccoTT(b, f.CoefSicTagTors);
            std::vector<TCellaRel> r = testa;
            r.insert(r.end(), {TCellaRel::Numero(FloatBloccoTT(b, f.CotTeta), "%1.1f"), BlocchiTT[k - 1],
                               s > 0.0f && s < 100000.0f ? TCellaRel::Numero(1.0f / s) : TCellaRel::NonApplicabile(),
                               TCellaRel::Numero(s), TCellaRel::Esito(EsitoCoefficienteRel(s))});
            tab.Riga(r);
            testa.assign(6, TCellaRel());
        }
    }
    tab.Chiudi();
    if (!manipolate.empty()) {
        std::string l;
        for (int64_t n : manipolate)
            l += (l.empty() ? "" : ", ") + std::to_string(n);
        vantor::StampaCr3("Campate con armature modificate manualmente dopo le verifiche, non riportate: " + l +
                          ". Eseguire di nuovo le verifiche.");
    }
    RigaVuota(2);
}

std::string TitoloTorsioneTT(const nubrel::TInputMovra& m, bool sld)
{
    if (sld)
        return " Verifiche SLD - Torsione";
    const vantor::TNormativa codice = CodiceNormaVer(m);
    return std::string(" Verifiche ") + (codice == vantor::TNormativa::DM2008 || codice == vantor::TNormativa::DM2018 ? "SLV" : "SLU") + " - Torsione.";
}

std::string TitoloTaglioTorsioneTT(bool sld)
{
    return sld ? " Verifiche SLD - Taglio-Torsione" : " Verifiche SLV - Taglio-Torsione.";
}

} // namespace

void StampaTabellaTorsioneTraviCA(bool fondazione, const nubrel::TInputMovra& m)
{
    TabellaTorsioneTT(fondazione, false, m);
}

void StampaTabellaTorsioneSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m)
{
    TabellaTorsioneTT(fondazione, true, m);
}

void StampaTabellaTaglioTorsioneTraviCA(bool fondazione, const nubrel::TInputMovra& m)
{
    TabellaTaglioTorsioneTT(fondazione, false, m);
}

void StampaTabellaTaglioTorsioneSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m)
{
    TabellaTaglioTorsioneTT(fondazione, true, m);
}

void StampaVerificheTorsioneTraviElevazione(const nubrel::TInputMovra& m, int tipo)
{
    const bool sld = tipo != 1;
    StampaTitoloParagrafoNumerato(5, TitoloTorsioneTT(m, sld));
    if (!RecordTorsioneUtilizzabiliTT(m, sld ? 2070 : 124,
                                      sld ? "SLD a torsione delle travi" : "a torsione delle travi", false, sld, false))
        return;
    ++NumeroTabella;
    if (sld)
        StampaTabellaTorsioneSLDTraviCA(false, m);
    else
        StampaTabellaTorsioneTraviCA(false, m);
}

void StampaVerificheTaglioTorsioneTraviElevazione(const nubrel::TInputMovra& m, int tipo)
{
    const bool sld = tipo != 1;
    StampaTitoloParagrafoNumerato(5, TitoloTaglioTorsioneTT(sld));
    if (!RecordTorsioneUtilizzabiliTT(m, sld ? 2071 : 258,
                                      sld ? "SLD a taglio-torsione delle travi" : "a taglio-torsione delle travi", false,
                                      sld, true))
        return;
    ++NumeroTabella;
    if (sld)
        StampaTabellaTaglioTorsioneSLDTraviCA(false, m);
    else
        StampaTabellaTaglioTorsioneTraviCA(false, m);
}

void StampaVerificheTorsioneTraviFondazione(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(4, TitoloTorsioneTT(m, false));
    if (!RecordTorsioneUtilizzabiliTT(m, 139, "a torsione delle travi di fondazione", true, false, false))
        return;
    ++NumeroTabella;
    StampaTabellaTorsioneTraviCA(true, m);
}

void StampaVerificheTaglioTorsioneTraviFondazione(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(4, TitoloTaglioTorsioneTT(false));
    if (!RecordTorsioneUtilizzabiliTT(m, 259, "a taglio-torsione delle travi di fondazione", true, false, true))
        return;
    ++NumeroTabella;
    StampaTabellaTaglioTorsioneTraviCA(true, m);
}

} // namespace report
