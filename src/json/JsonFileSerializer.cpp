/*
 * Runs a queue of separate-file fields around the single-file calls. Converting a record adds its
 * SerializeFile fields to the job's queue, and the multi-file methods work through that queue
 * until it is empty, with one Begin and End around all files. Text passes through the two storage
 * callbacks and is always compact, whatever the context says.
 */
#include "json/JsonFileSerializer.h"

#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonRecordReader.h"

namespace VORN {

namespace {

/// The given context, else `fresh`, with a file queue.
JsonContext& FileJob(JsonContext* context, JsonContext& fresh) {
    // `fresh` belongs to the caller because the returned reference may point to it. A queue that
    // is already there is kept, so that nested calls for one job add to the same one.
    JsonContext& job = context ? *context : fresh;
    if (!job.JsonFileReferences) {
        job.JsonFileReferences.emplace();
    }
    return job;
}

} // namespace

void JsonFileSerializer::SerializeToFile(const Type& type, const void* obj, const std::string& filename,
                                         JsonContext* context) const {
    JsonContext fresh;
    _writeFileText(filename, JsonReflectionParser::ReflectionSerialize(type, obj, FileJob(context, fresh)).Serialize());
}

void JsonFileSerializer::SerializeToMultipleFiles(const Type& type, const void* obj, const std::string& filename,
                                                  JsonContext* context) const {
    JsonContext fresh;
    JsonContext& job = FileJob(context, fresh);
    // One batch for all files, so that a key in one may name a record in a later one.
    job.BeginSerialize();
    SerializeToFile(type, obj, filename, &job);
    // The entry is popped only after its body, as `name`, `owner` and `field` refer into it while
    // its own file adds more entries at the back. If A has files B and C, and B has D, the order
    // is A, B, C, D.
    for (auto& queue = *job.JsonFileReferences; !queue.empty(); queue.pop_front()) {
        const auto& [name, owner, field] = queue.front();
        // Unwrapped so that the type and address are those of the record itself, not of its
        // nullable holder.
        const Instance value = WithoutNullability(field->GetValue(owner.get()));
        SerializeToFile(*value.ValueType, value.Address, name, &job);
    }
    job.EndSerialize();
}

std::shared_ptr<void> JsonFileSerializer::DeserializeFromFile(const Type& type, const std::string& filename,
                                                              JsonContext* context) const {
    JsonContext fresh;
    return JsonReflectionParser::ReflectionDeserialize(type, ReadFile(filename), FileJob(context, fresh));
}

std::shared_ptr<void> JsonFileSerializer::DeserializeFromMultipleFiles(const Type& type, const std::string& filename,
                                                                       JsonContext* context) const {
    JsonContext fresh;
    JsonContext& job = FileJob(context, fresh);
    job.BeginDeserialize();
    std::shared_ptr<void> record = DeserializeFromFile(type, filename, &job);
    for (auto& queue = *job.JsonFileReferences; !queue.empty(); queue.pop_front()) {
        const auto& [name, owner, field] = queue.front();
        // The owner was built when its own file was read; this fills the field in place within it,
        // so `record` ends up holding the whole set.
        JsonRecordReader(job, owner).RecursiveReadValue(field->GetValue(owner.get()), ReadFile(name));
    }
    // Ends the batch only after the last file, since a key may name a record from any of them.
    job.EndDeserialize();
    return record;
}

JsonDict JsonFileSerializer::ReadFile(const std::string& filename) const {
    // A missing file counts as empty text, which JsonDict::Deserialize turns into an empty object.
    return JsonDict::Deserialize(_getFileText(filename).value_or(""));
}

} // namespace VORN
