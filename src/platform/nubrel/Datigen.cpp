#include "platform/nubrel/Datigen.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Materiali.h"

namespace nubrel {

double TDatiGen::getQuotaPiano(int piano) const
{
    double q = 0;
    for (int s = 1; s <= piano; ++s)
        q += StrutturaDatiGenerali.Piani[s].Altezza;
    return q;
}

bool TDatiGen::escludiCalcoloSismico() const
{
    return StrutturaDatiGenerali.Opzioni.EscludiSismico != 0 || StrutturaDatiGenerali.Sito.ZonaSismica == 0;
}

int TDatiGen::zonaSismicaPerCalcolo() const
{
    return StrutturaDatiGenerali.Opzioni.EscludiSismico != 0 ? 0 : StrutturaDatiGenerali.Sito.ZonaSismica;
}

bool TDatiGen::eTipoAnalisiDinamica(int orizzontale) const
{
    const auto& c = StrutturaDatiGenerali.Codici;
    return (orizzontale != 0 ? c.TipoAnalisiOriz : c.TipoAnalisiVert) == TTipoAnalisi::Dinamica;
}

std::vector<int> TDatiGen::GetAzioniValide() const
{
    const auto& d = StrutturaDatiGenerali;
    std::vector<int> r{1};
    if (d.Codici.Normativa == vantor::TNormativa::DM2008 || d.Codici.Normativa == vantor::TNormativa::DM2018)
        r.push_back(14);
    r.push_back(2);
    if (d.Materiali.DeltaTElevazione != 0 || d.Materiali.DeltaTFondazione != 0)
        r.push_back(3);
    if (!escludiCalcoloSismico()) {
        // Torsion before the directions: the results and the report list
        // the conditions in this order.
        r.insert(r.end(), {7, 8, 4, 5});
        if (d.Sito.ComponenteVerticale != 0)
            r.push_back(6);
    }
    for (int i = 1; i <= d.Azioni.NumAzioniUtente; ++i)
        r.push_back(9);
    return r;
}

int TDatiGen::getPosAzione(int tipoAzione) const
{
    const auto v = GetAzioniValide();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == tipoAzione)
            return static_cast<int>(i) + 1;
    return 0;
}

std::string getDescrTipoAzione(int tipoAzione)
{
    switch (tipoAzione) {
    case 1: return "Carichi permanenti";
    case 2: return "Carichi variabili";
    case 3: return "Delta termico";
    case 4: return "Sisma X";
    case 5: return "Sisma Y";
    case 6: return "Sisma Z";
    case 7: return "Torsione Accidentale X";
    case 8: return "Torsione Accidentale Y";
    case 14: return "Permanenti non strutturali";
    default: return {};
    }
}

int TDatiGen::GetNumAzioniFisse(int) const
{
    // The fixed conditions are those that precede the user actions.
    const auto v = GetAzioniValide();
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](int k) { return k != 9; }));
}

std::vector<std::string> TDatiGen::GetNomiAzioni(int) const
{
    std::vector<std::string> r{""};
    for (int k : GetAzioniValide())
        if (k != 9)
            r.push_back(getDescrTipoAzione(k));
    return r;
}

char TDatiGen::getCodiceDuttilita() const
{
    const auto& c = StrutturaDatiGenerali.Codici;
    const bool eurocodice = c.Normativa == vantor::TNormativa::Eurocodici;
    switch (c.ClasseDuttilita) {
    case 1: return eurocodice ? 'H' : 'A';
    case 2: return eurocodice ? 'M' : 'B';
    default: return eurocodice ? 'L' : 'N';
    }
}

std::string TDatiGen::getDescrDuttilita() const
{
    switch (getCodiceDuttilita()) {
    case 'A': return "Classe di duttilità alta (CD\"A\")";
    case 'B': return "Classe di duttilità bassa (CD\"B\")";
    case 'H': return "Classe di duttilità alta (DCH)";
    case 'M': return "Classe di duttilità media (DCM)";
    case 'L': return "Classe di duttilità bassa (DCL)";
    default: return "Comportamento non dissipativo";
    }
}

std::string TDatiGen::getDescrNormativa(vantor::TNormativa n)
{
    switch (n) {
    case vantor::TNormativa::Eurocodici: return "Eurocodici";
    case vantor::TNormativa::DM2008: return "D.M. 14/01/2008";
    case vantor::TNormativa::DM2018: return "D.M. 17/01/2018";
    default: return "Normativa precedente";
    }
}

double TDatiGen::getCoeffProt() const
{
    switch (StrutturaDatiGenerali.Sito.ClasseUso) {
    case 1: return 0.8;
    case 3: return 1.2;
    case 4: return 1.4;
    default: return 1.0;
    }
}

double TDatiGen::getCoeffSmorz(bool usaValore) const
{
    if (!usaValore)
        return 1.0;
    const double xi = StrutturaDatiGenerali.Sito.Smorzamento;
    return std::max(0.55, std::sqrt(10.0 / (5.0 + xi)));
}

std::vector<float> TDatiGen::GetCoeffPsi(int categoria) const
{
    // NTC 2018 table 2.5.I: A residential, B offices, C crowds, D shops,
    // E storage, F light vehicles, G heavy vehicles, H roofs.
    static const float psi[9][3] = {{0, 0, 0},       {0.7f, 0.5f, 0.3f}, {0.7f, 0.5f, 0.3f},
                                    {0.7f, 0.7f, 0.6f}, {0.7f, 0.7f, 0.6f}, {1.0f, 0.9f, 0.8f},
                                    {0.7f, 0.7f, 0.6f}, {0.7f, 0.5f, 0.3f}, {0.0f, 0.0f, 0.0f}};
    if (categoria < 0 || categoria > 8)
        vantor::LanciaRangeError(categoria, 0, 8);
    return {psi[categoria][0], psi[categoria][1], psi[categoria][2]};
}

float TDatiGen::getCoeffS(int piano, int uso) const
{
    // The seismic masses take the quasi-permanent share of the variable
    // loads: ψ2 of the use. The storey's own use record holds the values the
    // load combinations use too, so a use equal to it (or none given) takes
    // them; another category takes the code's table.
    const TDestUso& u = StrutturaDatiGenerali.DestinazioniUso[piano];
    if (uso < 0 || uso > 8)
        vantor::LanciaRangeError(uso, 0, 8);
    if (uso == 0 || uso == u.Categoria)
        return u.Psi2;
    return GetCoeffPsi(uso)[2];
}

const TTipoSolaio& TDatiGen::getTipoSolaio(int tipo) const { return vantor::AtDa(StrutturaDatiGenerali.TipiSolaio, 1, tipo); }

float TDatiGen::getSpessoreSolaio(int tipo) const { return getTipoSolaio(tipo).Solaio.Spessore; }

std::string TDatiGen::getNomeSolaio(int tipo) const { return getTipoSolaio(tipo).Solaio.Nome; }

bool TDatiGen::tipoUsatoSolai_Balconi(int tipo) const { return getTipoSolaio(tipo).Usato != 0; }

int TDatiGen::listaNomi_getNumElem(const std::string& nome) const
{
    const auto& t = StrutturaDatiGenerali.TipiSolaio;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].Solaio.Nome == nome)
            return static_cast<int>(i) + 1;
    return 0;
}

void TDatiGen::AssegnaDatiPuntoControllo(TTipoPuntoControllo tipo, int piano, int nodo)
{
    auto& p = StrutturaDatiGenerali.Opzioni.PuntoControllo;
    p.Tipo = tipo;
    p.Piano = piano;
    p.Nodo = nodo;
}

double TDatiGen::getTensLimCLS(int tipo, int numMateriale, double coeff) const
{
    if (!materiali_)
        throw vantor::ESituazioneNonPrevista("materiali del modello non collegati");
    if (tipo == 1)
        return getTensLimACC(tipo, numMateriale, coeff);
    return coeff * materiali_->Cls(numMateriale).fck;
}

double TDatiGen::getTensLimACC(int, int numMateriale, double coeff) const
{
    if (!materiali_)
        throw vantor::ESituazioneNonPrevista("materiali del modello non collegati");
    return coeff * materiali_->AcciaioArm(numMateriale).fyk;
}

} // namespace nubrel
