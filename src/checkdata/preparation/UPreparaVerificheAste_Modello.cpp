// The steel and timber member checks read what they check from the model:
// the section type of the member (its catalogue profile or its timber
// rectangle), its kind and role, its exclusion flags and its end nodes.
#include <algorithm>
#include <cmath>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

std::string DescrAstaModello(int piano, int num)
{
    return "Asta " + std::to_string(num) + " del piano " + std::to_string(piano);
}

std::string DescrTipologiaModello(int sezione, const std::string& nome)
{
    return "la tipologia " + std::to_string(sezione) + " (\"" + nome + "\")";
}

// The profile must be one of the catalogue: the check computes the section
// from the catalogue's outline, and an unknown name would stop it later
// without saying which member asked for it.
void ControllaProfiloCatalogo(const std::string& profilo, const std::string& asta, const std::string& tipologia)
{
    try {
        quarnet::ConvertiProfInOmbrikIn(profilo);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra&) {
        throw vantor::EMovra(asta + ": " + tipologia + " indica il profilo \"" + profilo +
                             "\", che non è nel catalogo dei profili a I e H");
    }
}

} // namespace

TDatiAstaModello DatiAstaModello(const nubrel::TInputMovra& m, int piano, int num)
{
    const auto asta = m.GestioneAste.getAsta1(piano, num);
    TDatiAstaModello r;
    r.Piano = piano;
    r.Num = num;
    r.IdGlob = m.GestioneAste.getIdGlobale(piano, num);
    const std::string nome = DescrAstaModello(piano, num);

    r.Sezione = asta.Sezione;
    if (r.Sezione < 1 || r.Sezione > m.EditorTipologie.numTipologie())
        throw vantor::EMovra(nome + ": tipologia di sezione " + std::to_string(r.Sezione) + " inesistente");
    const auto& s = m.EditorTipologie.Tipologia(r.Sezione);
    const std::string tipologia = DescrTipologiaModello(r.Sezione, s.Nome);
    r.TipoMateriale = s.TipoMateriale;
    r.NumMateriale = s.NumMateriale;
    r.NomeSezione = s.Nome;

    const auto ruolo = static_cast<uint8_t>(asta.SottoTipo);
    r.Asta.Tipo = static_cast<uint8_t>(asta.TipoAsta);
    // Purlins, bracing, lattice-girder and truss members; the other kinds
    // (coupling beams, tie beams, raft ribs) are beams to the steel and
    // timber checks.
    r.Asta.Ruolo = ruolo <= 4 ? ruolo : 0;
    r.Asta.EsclusaDissipativa1 = asta.Escludi != 0;
    r.Asta.EsclusaDissipativa2 = asta.EscludiGerarchia != 0;
    r.Verticale = AstaVerticale(r.Asta);
    r.Controvento = asta.SottoTipo == nubrel::TTipoElementoAsta::Controvento;
    r.FunzioneAcciaio = CodiceFunzioneAcciaio(r.Asta);
    r.FunzioneLegno = CodiceFunzioneLegno(r.Asta);
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    // The assessment flag alone: the whole model summary walks every node
    // and member, once per member here.
    r.Dissipativa = AstaDissipativa(r.Asta, dg.Sito.qX, dg.Sito.qY, TModelloArmature(m).ValutazionePGA());
    r.ClasseServizio = asta.ClasseServizio;

    r.Filo1 = asta.Filo1, r.Piano1 = asta.Piano1, r.Filo2 = asta.Filo2, r.Piano2 = asta.Piano2;
    const auto f1 = m.FiliFissi.getFilo(r.Filo1);
    const auto f2 = m.FiliFissi.getFilo(r.Filo2);
    const double dz = m.DatiGenModello.getQuotaPiano(r.Piano2) + asta.DeltaZFin -
                      (m.DatiGenModello.getQuotaPiano(r.Piano1) + asta.DeltaZIni);
    r.LuceCm = std::sqrt(std::pow(double(f2.X) - f1.X, 2) + std::pow(double(f2.Y) - f1.Y, 2) + dz * dz);

    if (s.TipoMateriale == MatAcciaio) {
        if (s.Nome.empty())
            throw vantor::EMovra(nome + ": " + tipologia + " non indica il profilo di acciaio");
        ControllaProfiloCatalogo(s.Nome, nome, tipologia);
        r.Profilo1 = s.Nome;
        if (FormaTipologia(s.Forma) == TFormaTipologia::Profilato && s.D[7] != 0) {
            r.Profilo2 = s.Nome;
            r.Interasse = 10.0 * s.D[8];
            if (!(r.Interasse > 0))
                throw vantor::EMovra(nome + ": " + tipologia +
                                     " accoppia due profili senza indicare la distanza fra le anime");
        }
    } else if (s.TipoMateriale == MatLegno) {
        if (FormaTipologia(s.Forma) != TFormaTipologia::Rettangolare || !(s.D[1] > 0) || !(s.D[2] > 0))
            throw vantor::EMovra(nome + ": " + tipologia + " di legno non è una sezione rettangolare valida");
        r.Dim1 = s.D[1];
        r.Dim2 = s.D[2];
    } else {
        throw vantor::EMovra(nome + ": " + tipologia + " non è di acciaio né di legno");
    }
    return r;
}

TDatiAstaModello DatiAstaModelloGlob(const nubrel::TInputMovra& m, int idGlob)
{
    const auto pn = m.GestioneAste.getPianoNum(idGlob);
    return DatiAstaModello(m, pn.Piano, pn.Num);
}

std::vector<TDatiAstaModello> DatiCatenaModello(const nubrel::TInputMovra& m, const std::vector<int32_t>& idGlob)
{
    if (idGlob.empty())
        throw vantor::ERangeError("catena di aste vuota");
    std::vector<TDatiAstaModello> r;
    r.reserve(idGlob.size());
    for (int32_t g : idGlob) {
        r.push_back(DatiAstaModelloGlob(m, g));
        if (r.back().Sezione != r.front().Sezione)
            throw vantor::EMovra(DescrAstaModello(r.back().Piano, r.back().Num) + ": la tipologia di sezione è diversa da quella dell'" +
                                 DescrAstaModello(r.front().Piano, r.front().Num).replace(0, 1, "a"));
    }
    return r;
}

namespace {

// The member flags of the chain's first member, once its material is the
// set-up's.
void CompletaAstaModello(const TDatiAstaModello& a, uint8_t materiale, const char* nomeMateriale, TDatiVerificaAsta& d)
{
    if (a.TipoMateriale != materiale)
        throw vantor::EMovra(DescrAstaModello(a.Piano, a.Num) + ": la tipologia di sezione non è di " + nomeMateriale);
    d.Asta = a.Asta;
    d.Dissipativa = a.Dissipativa;
}

} // namespace

void CompletaVerificaAstaAcciaio(const TDatiAstaModello& a, TDatiVerificaAsta& d, TDatiVerificaAcciaio& s)
{
    CompletaAstaModello(a, MatAcciaio, "acciaio", d);
    s.NomeSezione = a.NomeSezione;
    s.Profilo1 = a.Profilo1;
    s.Profilo2 = a.Profilo2;
    s.Interasse = a.Interasse;
}

void CompletaVerificaAstaLegno(const TDatiAstaModello& a, TDatiVerificaAsta& d, TDatiVerificaLegno& l)
{
    CompletaAstaModello(a, MatLegno, "legno", d);
    l.Dim1 = a.Dim1;
    l.Dim2 = a.Dim2;
    l.ClasseServizio = std::max<uint8_t>(1, a.ClasseServizio);
}

void ImpostaDatiPortanzaDefault(const nubrel::TInputMovra& m, int codiceApproccio, TDatiDAN& out)
{
    ImpostaDatiPortanzaDefault(m.EditorTipologieDAN.getTipoDefault(),
                               m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa,
                               static_cast<bool>(PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2), codiceApproccio, out);
}

} // namespace checkdata
