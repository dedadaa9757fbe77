#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "drawings/fondazioni/ULetturaRecord.h"

#include <cmath>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace drawings::fondazioni {

namespace campi_plinto {

namespace R = checks::ris_plinto;
// The record's head: the fixed-line number, the plinth type, the column's
// eccentricities (stored with reversed sign).
constexpr std::size_t TestaFilo = 2, TestaTipologia = 11, TestaEccX = 35, TestaEccY = 39;
// The column's section in the head (the check reads it there).
constexpr std::size_t TestaPilX = 51, TestaPilY = 55;
// The cover the check of a direct footing takes for its effective depth.
constexpr float CopriferroVerificaDiretti = 5.0f;
using namespace checks::ris_plinto::disegno;

using record::Leggi;

} // namespace campi_plinto

TMaterialiPlinto MaterialiPlintoDaModello(const nubrel::TInputMovra& modello, int NumTipologia)
{
    const auto& t = modello.EditorTipologiePlinti.getTipo(NumTipologia);
    if (t.NumMatCls < 1 || t.NumMatCls > 10) vantor::LanciaRangeError(t.NumMatCls, 1, 10);
    if (t.NumMatAcc < 1 || t.NumMatAcc > 10) vantor::LanciaRangeError(t.NumMatAcc, 1, 10);
    TMaterialiPlinto m;
    m.ClasseCalcestruzzo = modello.EditorMateriali.Cls(t.NumMatCls).Rck;
    checkdata::DescrizioneClasseCalcestruzzo(modello, t.NumMatCls, m.Classe);
    m.FykAcciaio = static_cast<int>(std::llrint(modello.EditorMateriali.AcciaioArm(t.NumMatAcc).fyk));
    return m;
}

TMaterialiPlinto MaterialiPlintoDaModello(const nubrel::TInputMovra& modello, std::span<const uint8_t> record)
{
    TMaterialiPlinto m = MaterialiPlintoDaModello(modello, TipologiaRecordPlinto(record));
    const DatiDisegnoPlinto d = LeggiDatiDisegnoPlinto(record, 0, m);
    std::error_code ec;
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    if (!std::filesystem::exists(nome, ec)) return m;
    // From the plinth's top to its bottom mesh (both layers).
    const bool tronco = d.Tipo == 11 && d.Ht_Hb > 0;
    const float profondita = d.Hc + (tronco ? d.Ht_Hb : 0.0f) - d.Cop - (d.FiDirX + d.FiDirY) / 10.0f;
    // The columns' file is left as the caller had it.
    struct TChiudi {
        bool aperto = checkdata::FileColonne().Aperto();
        ~TChiudi()
        {
            if (!aperto) checkdata::TColonna::FileChiudi();
        }
    } chiudi;
    checkdata::TColonna::FileApri(false);
    std::ifstream in(nome, std::ios::binary);
    std::array<uint8_t, checks::DimRecordPilastrata> rec{};
    const auto o = checks::OpzioniFerriPilastrataPreferenze();
    while (in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()))) {
        checks::TPilastrataDis dis;
        checks::CostruisciPilastrata(modello, rec, dis, o);
        if (dis.Filo != d.NumFilo || dis.Nodi.empty() || !dis.Nodi.front().Plinto) continue;
        for (const auto& q : checks::RipresePilastrata(dis, profondita, o))
            m.Riprese.push_back({q.Gruppo, q.Num, q.fi, q.Dentro, q.Piede, q.Sopra, q.Asse});
        break;
    }
    return m;
}

int TipologiaRecordPlinto(std::span<const uint8_t> record)
{
    return campi_plinto::Leggi<int32_t>(record, campi_plinto::TestaTipologia);
}

DatiDisegnoPlinto LeggiDatiDisegnoPlinto(std::span<const uint8_t> record, int numeroRecord,
                                         const TMaterialiPlinto& materiali)
{
    using namespace campi_plinto;
    namespace P = checkdata::plinto;
    if (record.size() != P::Dimensione)
        throw vantor::EMovra("Plinto n. " + std::to_string(numeroRecord) + ": record di " +
                             std::to_string(record.size()) + " byte invece di " + std::to_string(P::Dimensione) +
                             ", foglio non disegnato.");
    // The base-envelope block: its run flag, then the result record.
    const auto r = record.subspan(P::Blocchi[0] + R::Inizio);
    auto I = [&](std::size_t off) { return Leggi<int32_t>(r, off); };
    auto F = [&](std::size_t off) { return Leggi<float>(r, off); };
    auto If = [&](std::size_t off) { return static_cast<float>(Leggi<int32_t>(r, off)); };
    DatiDisegnoPlinto d;
    d.NumeroRecord = numeroRecord;
    d.NumFilo = Leggi<int32_t>(record, TestaFilo);
    d.Ang = I(Ang);
    d.NumTipoSagomati = r[NumTipoSagomati];
    d.Bx_Ra = If(R::Bx_Ra);
    d.By = If(R::By);
    d.Hc = If(R::Hc);
    d.Ax_R = If(R::Ax_R);
    d.Ay_Rp = F(R::Ay_Rp);
    d.Ht_Hb = If(Ht_Hb);
    d.Cx = If(Cx);
    d.Cy = If(Cy);
    d.Hs = If(Hs);
    d.DimPilX = F(DimPilX);
    d.DimPilY = F(DimPilY);
    d.Cop = F(Cop);
    d.DiamStaffe = If(DiamStaffe);
    d.DistStaffe = F(DistStaffe);
    d.Maglia = F(Maglia);
    d.PresenzaRete = r[PresenzaRete] != 0;
    d.DiamRete = I(DiamRete);
    d.StafOgn = I(StafOgn);
    d.StafDia = I(StafDia);
    d.NFerriNonCalc = I(NFerriNonCalc);
    d.NFtagX = I(R::NFtagX);
    d.NFtagY = I(R::NFtagY);
    d.FiDirX = I(R::FiDirX);
    d.FiDirY = I(R::FiDirY);
    d.FiTagX = I(R::FiTagX);
    d.FiTagY = I(R::FiTagY);
    d.NDirX = I(R::NDirX);
    d.NDirY = I(R::NDirY);
    d.NStafX = I(R::NStafX);
    d.NStafY = I(R::NStafY);
    d.Bicchiere = I(R::Bicchiere);
    d.Ax_R_Aus = I(R::Ax_R_Aus);
    d.Ay_Rp_Aus = I(R::Ay_Rp_Aus);
    d.Ht_Hb_Aus = I(R::Ht_Hb_Aus);
    d.S = I(R::S);
    d.CopBic = static_cast<int>(std::llrint(F(R::CopBic)));
    d.FiVerX = I(R::FiVerX);
    d.FiVerY = I(R::FiVerY);
    d.NVerBicX = I(R::NVerBicX);
    d.NVerBicY = I(R::NVerBicY);
    d.Ecc = I(R::Ecc);
    d.NOrizBic = I(R::NOrizBic);
    d.NOrizBicB = I(R::NOrizBicB);
    d.Tipoparete = I(R::Tipoparete);
    d.DistMaxOrizBic = I(DistMaxOrizBic);
    d.DistMaxVerBic = I(R::DistMaxVerBic);
    d.FiOri = I(R::FiOri);
    d.NPlinto1 = I(R::NPlinto1);
    d.DiamPlinto1 = I(R::DiamPlinto1);
    d.StaffeOrizz1 = I(StaffeOrizz1);
    d.Tipo = I(R::Tipo);
    d.ClasseCalcestruzzo = materiali.ClasseCalcestruzzo;
    d.Classe = materiali.Classe;
    d.FykAcciaio = materiali.FykAcciaio;
    d.EccentricitaPilastroX = Leggi<float>(record, TestaEccX);
    d.EccentricitaPilastroY = Leggi<float>(record, TestaEccY);
    // A direct footing's results hold its bars, not the column, the cover
    // or the hoops of its body: the column of the head, the cover the check
    // took, and the hoops of the plinth preferences (as a cap's record has them).
    if (d.Tipo == 11 || d.Tipo == 12) {
        if (!(d.DimPilX > 0) && !(d.DimPilY > 0)) {
            d.DimPilX = Leggi<float>(record, TestaPilX);
            d.DimPilY = Leggi<float>(record, TestaPilY);
        }
        if (!(d.Cop > 0)) d.Cop = CopriferroVerificaDiretti;
        if (std::llrint(d.DiamStaffe) < 1 && !(d.DistStaffe > 0)) {
            const uint8_t* pp = checkdata::PreferenzeVerifiche().Plinti.b;
            d.DistStaffe = pp[prefs::plinti::DistStaffe];
            d.DiamStaffe = pp[prefs::plinti::DiamStaffe];
        }
    }
    // The piles the check verified, turned back into the plinth's own axes.
    const int np = r[NumPali];
    if (np >= 1 && np <= static_cast<int>(MaxPali)) {
        d.NumPali = np;
        const double a = d.Ang * std::numbers::pi / 180.0, ca = std::cos(a), sa = std::sin(a);
        for (int k = 0; k < np; ++k) {
            const double x = F(Pali + 8 * static_cast<std::size_t>(k)), y = F(Pali + 8 * static_cast<std::size_t>(k) + 4);
            d.Pali[static_cast<std::size_t>(k)] = {static_cast<float>(ca * x - sa * y), static_cast<float>(sa * x + ca * y)};
        }
    }
    d.Riprese = materiali.Riprese;
    d.EsitoVerifica = record[P::Esito] == checkdata::EV_OK;
    if (!d.EsitoVerifica)
        d.NotaEsito = "Plinto non verificato: armature come progettate, ferri non computati nella distinta";
    return d;
}

void DisegnaPlintoCaricato(TModExpDxfReader& w, std::span<const uint8_t> record, int numeroRecord,
                           const TMaterialiPlinto& materiali, TLunghezzeFerriPlinto& Lunghezze)
{
    DisegnaPlintoPerTipo(w, LeggiDatiDisegnoPlinto(record, numeroRecord, materiali), Lunghezze);
}

} // namespace drawings::fondazioni
