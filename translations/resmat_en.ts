<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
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
</context>
<context>
    <name>resmat::ResultCopier</name>
    <message>
        <source>Copiar resultados</source>
        <translation>Copy results</translation>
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
