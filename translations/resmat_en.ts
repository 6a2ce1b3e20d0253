<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>planestate::CalculatorWindow</name>
    <message>
        <source>Epsx</source>
        <translation>Epsx</translation>
    </message>
    <message>
        <source>Epsz</source>
        <translation>Epsz</translation>
    </message>
    <message>
        <source>Gama</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Eps1</source>
        <translation>Eps1</translation>
    </message>
    <message>
        <source>Eps2</source>
        <translation>Eps2</translation>
    </message>
    <message>
        <source>teta p</source>
        <translation>theta p</translation>
    </message>
    <message>
        <source>Gama máx</source>
        <translation>Gamma max</translation>
    </message>
    <message>
        <source>SigmaX</source>
        <translation>SigmaX</translation>
    </message>
    <message>
        <source>SigmaZ</source>
        <translation>SigmaZ</translation>
    </message>
    <message>
        <source>TauXZ</source>
        <translation>TauXZ</translation>
    </message>
    <message>
        <source>Sigma 1</source>
        <translation>Sigma 1</translation>
    </message>
    <message>
        <source>Sigma 2</source>
        <translation>Sigma 2</translation>
    </message>
    <message>
        <source>teta1</source>
        <translation>theta1</translation>
    </message>
    <message>
        <source>teta2</source>
        <translation>theta2</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>Tau</translation>
    </message>
    <message>
        <source>Tensão tangencial máxima</source>
        <translation>Maximum shear stress</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>SigmaA</source>
        <translation>SigmaA</translation>
    </message>
    <message>
        <source>SigmaB</source>
        <translation>SigmaB</translation>
    </message>
    <message>
        <source>SigmaC</source>
        <translation>SigmaC</translation>
    </message>
    <message>
        <source>TauA</source>
        <translation>TauA</translation>
    </message>
    <message>
        <source>TauB</source>
        <translation>TauB</translation>
    </message>
    <message>
        <source>TauC</source>
        <translation>TauC</translation>
    </message>
    <message>
        <source>Epsa</source>
        <translation>Epsa</translation>
    </message>
    <message>
        <source>Epsb</source>
        <translation>Epsb</translation>
    </message>
    <message>
        <source>Epsc</source>
        <translation>Epsc</translation>
    </message>
    <message>
        <source>Gama a</source>
        <translation>Gamma a</translation>
    </message>
    <message>
        <source>Gama b</source>
        <translation>Gamma b</translation>
    </message>
    <message>
        <source>Gama c</source>
        <translation>Gamma c</translation>
    </message>
    <message>
        <source>von Mises</source>
        <translation>von Mises</translation>
    </message>
    <message>
        <source>Tresca</source>
        <translation>Tresca</translation>
    </message>
    <message>
        <source>Tensão tangencial máxima absoluta</source>
        <translation>Absolute maximum shear stress</translation>
    </message>
    <message>
        <source>Tensões equivalentes</source>
        <translation>Equivalent stresses</translation>
    </message>
    <message>
        <source>Fatores de segurança (escoamento)</source>
        <translation>Safety factors (yield)</translation>
    </message>
</context>
<context>
    <name>planestate::GaugeWindow</name>
    <message>
        <source>Roseta de extensômetros</source>
        <translation>Strain-gauge rosette</translation>
    </message>
    <message>
        <source>deformação</source>
        <translation>strain</translation>
    </message>
    <message>
        <source>microdeformação (×10⁻⁶)</source>
        <translation>microstrain (×10⁻⁶)</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Ângulos dos extensômetros (graus)</source>
        <translation>Gauge angles (degrees)</translation>
    </message>
    <message>
        <source>Leituras dos extensômetros</source>
        <translation>Gauge readings</translation>
    </message>
    <message>
        <source>Leituras em</source>
        <translation>Readings in</translation>
    </message>
    <message>
        <source>Deformações nas direções x e z</source>
        <translation>Strains in the x and z directions</translation>
    </message>
    <message>
        <source>Deformações principais</source>
        <translation>Principal strains</translation>
    </message>
    <message>
        <source>Direção principal (graus) e distorção máxima no plano</source>
        <translation>Principal direction (degrees) and maximum in-plane shear strain</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tensões nas direções x e z</source>
        <translation>Stresses in the x and z directions</translation>
    </message>
    <message>
        <source>Tensões principais</source>
        <translation>Principal stresses</translation>
    </message>
</context>
<context>
    <name>planestate::MohrWindow</name>
    <message>
        <source>Círculo de Mohr</source>
        <translation>Mohr&apos;s circle</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>Tensões Principais</source>
        <translation>Principal Stresses</translation>
    </message>
    <message>
        <source>Ainda não há cálculo: pressione &quot;Calcular&quot; antes de &quot;Gráficos&quot;.</source>
        <translation>No calculation yet: press &quot;Calculate&quot; before &quot;Graphs&quot;.</translation>
    </message>
</context>
<context>
    <name>planestate::OpeningWindow</name>
    <message>
        <source>Estado plano de tensão e deformação</source>
        <translation>Plane state of stress and strain</translation>
    </message>
    <message>
        <source>Estado Plano de Tensão e Deformação</source>
        <translation>Plane State of Stress and Strain</translation>
    </message>
    <message>
        <source>Estado Plano Usual</source>
        <translation>Usual Plane State</translation>
    </message>
    <message>
        <source>Roseta de Tensões</source>
        <translation>Stress Rosette</translation>
    </message>
    <message>
        <source>Roseta de Extensômetros</source>
        <translation>Strain-Gauge Rosette</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>I&amp;niciar</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Ini&amp;ciar</source>
        <translation>St&amp;art</translation>
    </message>
</context>
<context>
    <name>planestate::PlaneStateWindow</name>
    <message>
        <source>Estado plano de tensões</source>
        <translation>Plane state of stress</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Estado plano</source>
        <translation>Plane state</translation>
    </message>
    <message>
        <source>Ângulo do plano (graus)</source>
        <translation>Plane angle (degrees)</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tensões no plano dado</source>
        <translation>Stresses on the given plane</translation>
    </message>
    <message>
        <source>Tensões principais e suas direções</source>
        <translation>Principal stresses and their directions</translation>
    </message>
    <message>
        <source>Ângulos (graus) das tensões principais</source>
        <translation>Angles (degrees) of the principal stresses</translation>
    </message>
    <message>
        <source>Deformações nas direções x e z</source>
        <translation>Strains in the x and z directions</translation>
    </message>
    <message>
        <source>Deformações principais</source>
        <translation>Principal strains</translation>
    </message>
    <message>
        <source>Deformações na direção dada</source>
        <translation>Strains in the given direction</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>planestate::RosetteWindow</name>
    <message>
        <source>Roseta de tensões</source>
        <translation>Stress rosette</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Ângulo do plano dado (graus)</source>
        <translation>Angle of the given plane (degrees)</translation>
    </message>
    <message>
        <source>Tensões nas direções a, b, c</source>
        <translation>Stresses in the directions a, b, c</translation>
    </message>
    <message>
        <source>Deformações nas direções a, b, c</source>
        <translation>Strains in the directions a, b, c</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tensões no plano dado</source>
        <translation>Stresses on the given plane</translation>
    </message>
    <message>
        <source>Tensões principais e suas direções</source>
        <translation>Principal stresses and their directions</translation>
    </message>
    <message>
        <source>Ângulos das direções principais (graus)</source>
        <translation>Angles of the principal directions (degrees)</translation>
    </message>
    <message>
        <source>Deformações principais</source>
        <translation>Principal strains</translation>
    </message>
    <message>
        <source>Deformações na direção dada</source>
        <translation>Strains in the given direction</translation>
    </message>
</context>
<context>
    <name>resmat::FaultBoundary</name>
    <message>
        <source>Erro interno: %1</source>
        <translation>Internal error: %1</translation>
    </message>
</context>
<context>
    <name>resmat::FigureSaver</name>
    <message>
        <source>Imagem PNG, tamanho da janela (*.png)</source>
        <translation>PNG image, the window&apos;s size (*.png)</translation>
    </message>
    <message>
        <source>Imagem PNG, o dobro do tamanho (*.png)</source>
        <translation>PNG image, twice the size (*.png)</translation>
    </message>
    <message>
        <source>Imagem PNG, o quádruplo do tamanho (*.png)</source>
        <translation>PNG image, four times the size (*.png)</translation>
    </message>
    <message>
        <source>Desenho SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Salvar figura</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>Salvar figura…</source>
        <translation>Save figure…</translation>
    </message>
    <message>
        <source>figura.png</source>
        <translation>figure.png</translation>
    </message>
</context>
<context>
    <name>resmat::ResultCopier</name>
    <message>
        <source>Copiar resultados</source>
        <translation>Copy results</translation>
    </message>
</context>
<context>
    <name>thinwall::FileNameDialog</name>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nome Incorreto</source>
        <translation>Wrong Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>thinwall::MainWindow</name>
    <message>
        <source>Seção</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Fluxo de cisalhamento</source>
        <translation>Shear flow</translation>
    </message>
    <message>
        <source>Área setorial ω</source>
        <translation>Sectorial area ω</translation>
    </message>
    <message>
        <source>YG</source>
        <translation>YG</translation>
    </message>
    <message>
        <source>XG</source>
        <translation>XG</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Iy</source>
        <translation>Iy</translation>
    </message>
    <message>
        <source>Iz</source>
        <translation>Iz</translation>
    </message>
    <message>
        <source>Iyz</source>
        <translation>Iyz</translation>
    </message>
    <message>
        <source>It</source>
        <translation>It</translation>
    </message>
    <message>
        <source>imin</source>
        <translation>imin</translation>
    </message>
    <message>
        <source>Mt</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Cw</source>
        <translation>Cw</translation>
    </message>
    <message>
        <source>ey</source>
        <translation>ey</translation>
    </message>
    <message>
        <source>ez</source>
        <translation>ez</translation>
    </message>
    <message>
        <source>Abrir arquivo de seção</source>
        <translation>Open section file</translation>
    </message>
    <message>
        <source>Arquivos de texto (*.txt);;Todos os arquivos (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Seções de paredes delgadas</source>
        <translation>Thin-walled sections</translation>
    </message>
    <message>
        <source>Número de trechos </source>
        <translation>Number of segments </translation>
    </message>
    <message>
        <source>Geometria da seção</source>
        <translation>Section geometry</translation>
    </message>
    <message>
        <source>Tensões nos pontos</source>
        <translation>Stresses at the points</translation>
    </message>
    <message>
        <source>Escolher o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ω nos pontos</source>
        <translation>ω at the points</translation>
    </message>
    <message>
        <source>Tensões máximas nos trechos</source>
        <translation>Maximum stresses in the segments</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Coord. C.C.  relativas ao C.G.</source>
        <translation>S.C. coords. relative to the C.G.</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Animação</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Projeto ResMat</source>
        <translation>ResMat Project</translation>
    </message>
    <message>
        <source>Ponto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Trecho</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>posição</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Nenhuma seção calculada.</source>
        <translation>No section calculated.</translation>
    </message>
    <message>
        <source>Preencha a tabela e pressione &quot;Calcular&quot;.</source>
        <translation>Fill in the table and press &quot;Calculate&quot;.</translation>
    </message>
</context>
<context>
    <name>triax::CalculatorWindow</name>
    <message>
        <source>Sigma 1</source>
        <translation>Sigma 1</translation>
    </message>
    <message>
        <source>Sigma 2</source>
        <translation>Sigma 2</translation>
    </message>
    <message>
        <source>Sigma 3</source>
        <translation>Sigma 3</translation>
    </message>
    <message>
        <source>cx</source>
        <translation>cx</translation>
    </message>
    <message>
        <source>cy</source>
        <translation>cy</translation>
    </message>
    <message>
        <source>cz</source>
        <translation>cz</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>Tau</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>Sigmax</source>
        <translation>Sigmax</translation>
    </message>
    <message>
        <source>Sigmay</source>
        <translation>Sigmay</translation>
    </message>
    <message>
        <source>Sigmaz</source>
        <translation>Sigmaz</translation>
    </message>
    <message>
        <source>J1</source>
        <translation>J1</translation>
    </message>
    <message>
        <source>J2</source>
        <translation>J2</translation>
    </message>
    <message>
        <source>J3</source>
        <translation>J3</translation>
    </message>
    <message>
        <source>Epsilon 1</source>
        <translation>Epsilon 1</translation>
    </message>
    <message>
        <source>Epsilon 2</source>
        <translation>Epsilon 2</translation>
    </message>
    <message>
        <source>Epsilon 3</source>
        <translation>Epsilon 3</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>Gama</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Ângulos do plano dado (graus)</source>
        <translation>Angles of the given plane (degrees)</translation>
    </message>
    <message>
        <source>Componentes do vetor normal ao plano dado</source>
        <translation>Components of the vector normal to the given plane</translation>
    </message>
    <message>
        <source>Tensões principais e suas direções</source>
        <translation>Principal stresses and their directions</translation>
    </message>
    <message>
        <source>Tensões Desviadoras</source>
        <translation>Deviatoric Stresses</translation>
    </message>
    <message>
        <source>Tensões no plano dado</source>
        <translation>Stresses on the given plane</translation>
    </message>
    <message>
        <source>Tensões octaédricas</source>
        <translation>Octahedral stresses</translation>
    </message>
    <message>
        <source>Invariantes das Tensões</source>
        <translation>Stress Invariants</translation>
    </message>
    <message>
        <source>Invariantes das Tensões Desviadoras</source>
        <translation>Deviatoric Stress Invariants</translation>
    </message>
    <message>
        <source>Componentes do versor normal ao plano dado</source>
        <translation>Components of the unit normal to the given plane</translation>
    </message>
    <message>
        <source> Componentes do versor tangente ao plano dado</source>
        <translation>Components of the unit tangent to the given plane</translation>
    </message>
    <message>
        <source>Deformações principais e suas direções</source>
        <translation>Principal strains and their directions</translation>
    </message>
    <message>
        <source>Deformações no plano dado</source>
        <translation>Strains on the given plane</translation>
    </message>
    <message>
        <source>Deformações octaédricas</source>
        <translation>Octahedral strains</translation>
    </message>
    <message>
        <source>Invariantes das Deformações</source>
        <translation>Strain Invariants</translation>
    </message>
    <message>
        <source>Estado triplo de tensão</source>
        <translation>Triaxial state of stress</translation>
    </message>
    <message>
        <source>Estado triplo de deformação</source>
        <translation>Triaxial state of strain</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Dados de entrada </source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>von Mises</source>
        <translation>von Mises</translation>
    </message>
    <message>
        <source>Tresca</source>
        <translation>Tresca</translation>
    </message>
    <message>
        <source>Tensão tangencial máxima absoluta</source>
        <translation>Absolute maximum shear stress</translation>
    </message>
    <message>
        <source>Tensões equivalentes</source>
        <translation>Equivalent stresses</translation>
    </message>
    <message>
        <source>Fatores de segurança (escoamento)</source>
        <translation>Safety factors (yield)</translation>
    </message>
</context>
<context>
    <name>triax::MohrWindow</name>
    <message>
        <source>Nenhum cálculo concluído: clique em &quot;Calcular&quot;.</source>
        <translation>No calculation finished yet: click &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>Círculos de Mohr</source>
        <translation>Mohr&apos;s circles</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
</context>
<context>
    <name>triax::OpeningWindow</name>
    <message>
        <source>Equipe ResMat</source>
        <translation>ResMat Team</translation>
    </message>
    <message>
        <source>Estado Triplo de Tensão</source>
        <translation>Triaxial State of Stress</translation>
    </message>
    <message>
        <source>Estado triplo de tensão: abertura</source>
        <translation>Triaxial state of stress: start</translation>
    </message>
    <message>
        <source>Estado Triplo de Deformação</source>
        <translation>Triaxial State of Strain</translation>
    </message>
    <message>
        <source>Estado triplo de deformação: abertura</source>
        <translation>Triaxial state of strain: start</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
</context>
</TS>
