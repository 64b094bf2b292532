// Teaches the asset catalog pictures and models.

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataReader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/import/ModelFile.h"

namespace VORN {
namespace {

// Turns packed pictures and models into engine objects and hands them to the catalog through an
// AssetImport. The registrations at the end tie a file extension to its import function; the one
// for models also decodes a file in advance, a result that ImportModel takes from ReadAhead.
// ImportModel builds the meshes first, then the hierarchy that shows them, then the clips. Meshes
// and transforms are matched to the Model's entries by position alone, so their vectors must keep
// its order. A picture gives a texture and a sprite on it, both configured from the same settings.
void ImportPicture(AssetImport& import) {
    DataReader reader("import.yaml");
    TextureSettings settings;
    reader.ReadFields(import.Settings, TypeOf<TextureSettings>(), &settings, {"border", "pixelsPerUnit", "blocks"});
    // The packed file stays where it is, so its bytes are read again when the picture is decoded anew.
    const auto texture = New<Texture>(import.File, settings);
    const auto sprite = New<Sprite>(texture);
    reader.ReadFields(import.Settings, TypeOf<Sprite>(), sprite.get(), {"wrap", "filter", "mipmaps", "blocks"});
    import.Add(texture);
    import.Add(sprite);
}

/// A part that names no material gets none, and is hidden until it is given one.
Shared<Material> MaterialNamed(const std::string& id) {
    return id.empty() ? nullptr : std::static_pointer_cast<Material>(Assets::Load<Material>(id)->shared_from_this());
}

void BuildHierarchy(const Model& model, std::span<const Shared<Mesh>> meshes, SceneObject& root) {
    std::vector<Transform*> transforms;
    for (const Model::Node& node : model.Nodes) {
        // A parent's index is lower than its child's, so its transform is already in the vector
        // here.
        Transform* parent = node.Parent < 0 ? &root.GetTransform() : transforms[node.Parent];
        transforms.push_back(&SceneObject::Create(node.Name, parent)->GetTransform());
        transforms.back()->SetLocal(node.Position, node.Rotation, node.Scale);
    }

    // This takes a second pass, because a bone may be a node that comes later than the one whose
    // mesh it moves.
    for (size_t i = 0; i < model.Nodes.size(); ++i) {
        const Model::Node& node = model.Nodes[i];
        if (node.Mesh < 0)
            continue;
        SceneObject& object = transforms[i]->Owner();
        Ref<MeshRenderer> renderer;
        // A mesh with blend shapes but no bones also needs the skinned renderer; its Bones then
        // stay empty.
        if (node.Bones.empty() && meshes[node.Mesh]->BlendShapeCount() == 0) {
            renderer = object.AddComponent<MeshRenderer>();
        } else {
            const auto skinned = object.AddComponent<SkinnedMeshRenderer>();
            for (const int bone : node.Bones)
                skinned->Bones.emplace_back(transforms[bone]);
            renderer = skinned;
        }
        // Nodes that name the same mesh share one Mesh object, while each renderer gets a material
        // list of its own.
        renderer->SharedMesh = meshes[node.Mesh];
        std::ranges::transform(model.Meshes[node.Mesh].Materials, back_inserter(renderer->Materials), MaterialNamed);
    }
}

/// A blend-shape channel gives a track for each shape; any other gives one.
void AddTracks(const Model& model, const Model::Channel& channel, AnimationClip& clip) {
    constexpr std::array Properties{"Position", "Rotation", "Scale"};
    const bool isWeights = channel.Property == Model::Channel::Target::BlendShapeWeights;
    // Times must not be empty, as it divides here. Ten keys of three blend shapes hold 30 values:
    // the stride is 3, a lane is 1, and the loop makes three tracks, where key 2 of shape 1 is
    // value 2 * 3 + 1 = 7. A rotation has stride and lanes of 4, so the loop runs once.
    const size_t stride = channel.Values.size() / channel.Times.size();
    const size_t lanes = isWeights ? 1 : stride;
    for (size_t first = 0; first < stride; first += lanes) {
        ClipTrack& track = clip.Tracks.emplace_back();
        track.Path = model.PathOf(channel.Node);
        // The enum's value is the index into Properties, whose order must therefore follow that of
        // Target.
        track.Property = isWeights ? fmt::format("BlendShape.{}", first) : Properties[size_t(channel.Property)];
        track.Stepped = channel.Stepped;
        track.Keys.reserve(channel.Times.size());
        for (size_t key = 0; key < channel.Times.size(); ++key) {
            Vec4 value;
            // A weight fills x alone; the file's 0 to 1 then becomes 0 to FullWeight.
            std::copy_n(&channel.Values[key * stride + first], lanes, &value.x);
            track.Keys.push_back({channel.Times[key], isWeights ? value * SkinnedMeshRenderer::FullWeight : value});
        }
    }
}

void ImportClips(const Model& model, AssetImport& import) {
    DataReader reader("import.yaml", &import.Objects);
    const auto looping = import.Settings["loop"].AsList();
    const DataNode& overrides = import.Settings["clips"];
    const auto requireClip = [&](const DataNode& node, const std::string& name) {
        if (std::ranges::count(model.Clips, name, &Model::Clip::Name) == 0)
            reader.Fail(node, fmt::format("there is no clip '{}'", name));
    };
    // Names are checked before the first clip is built, so that a misspelt one is reported instead
    // of having no effect.
    for (const DataNode& name : looping)
        requireClip(name, name.Text);
    for (const DataNode& entry : overrides.Items)
        requireClip(entry, entry.Key);

    for (const Model::Clip& source : model.Clips) {
        const auto clip = New<AnimationClip>();
        std::size_t tracks = 0;
        for (const Model::Channel& channel : source.Channels) {
            const bool isWeights = channel.Property == Model::Channel::Target::BlendShapeWeights;
            tracks += isWeights ? channel.Values.size() / channel.Times.size() : 1;
        }
        // A position channel and a weight channel of three shapes reserve 1 + 3 = 4, just what
        // AddTracks appends.
        clip->Tracks.reserve(tracks);
        for (const Model::Channel& channel : source.Channels)
            AddTracks(model, channel, *clip);
        // This comes before the clip's own entry under "clips", so a field set there has the last
        // word.
        if (std::ranges::count(looping, source.Name, &DataNode::Text) > 0)
            clip->Wrap = WrapMode::Loop;
        if (const DataNode* fields = overrides.Find(source.Name))
            reader.ReadFields(*fields, TypeOf<AnimationClip>(), clip.get());
        clip->OnAfterDeserialize();
        import.Add(clip, source.Name);
    }
}

void ImportModel(AssetImport& import) {
    if (!import.Settings.IsNull())
        DataReader("import.yaml").RejectUnknownKeys(import.Settings, {"loop", "clips"});
    // The cast from void relies on the model importer's third argument having made a Model. That
    // model is moved from, not copied.
    Model model = import.ReadAhead ? std::move(*std::static_pointer_cast<Model>(import.ReadAhead)) : [&] {
        const std::string bytes = import.ReadBytes();
        return ReadAnyModel(std::as_bytes(std::span(bytes)));
    }();
    const Ref<SceneObject> root = SceneObject::CreateTemplate(import.Name);
    import.Add(root->shared_from_this());

    std::vector<Shared<Mesh>> meshes;
    // One name for all its meshes, held as text: a path holds each of its parts as a path of its own.
    const auto file = std::make_shared<const std::string>(import.File.native());
    for (Model::Geometry& geometry : model.Meshes) {
        // Only Data is moved out; the name and the materials are still needed below and in
        // BuildHierarchy.
        const Shared<Mesh>& mesh = meshes.emplace_back(New<Mesh>(std::move(geometry.Data)));
        // A static part's triangles are read by the device alone, which reads them from the packed file when it
        // needs them; bones and blend shapes move a part's vertices on the CPU at every pose.
        if (!mesh->IsBoned() && mesh->BlendShapeCount() == 0)
            mesh->KeepOnDeviceOnly([file, index = meshes.size() - 1] {
                // The whole file is decoded again for one mesh. The index fits because both reads
                // give the meshes in the same order: the third mesh was added when the size became
                // 3, so it captured 2.
                const std::string bytes = Assets::ReadFile(std::filesystem::path(*file));
                return std::move(ReadAnyModel(std::as_bytes(std::span(bytes))).Meshes.at(index).Data);
            });
        import.Add(mesh, geometry.Name);
    }
    BuildHierarchy(model, meshes, *root);
    ImportClips(model, import);
}

const AssetImporter pictureImporter(".png", &ImportPicture);
const AssetImporter modelImporter(".glb", &ImportModel, [](const std::filesystem::path& file) -> std::shared_ptr<void> {
    const std::string bytes = Assets::ReadFile(file);
    return std::make_shared<Model>(ReadAnyModel(std::as_bytes(std::span(bytes))));
});

} // namespace
} // namespace VORN
